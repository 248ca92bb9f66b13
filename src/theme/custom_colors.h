#pragma once

#include <QColor>

/// The application's colours beyond the Material 3 roles: outcomes, the leave statuses, the toasts
/// and the white veils laid over the backdrop's gradient.
struct CustomColors {
    QColor success;
    QColor hint;
    /// White at 12 %, 24 % and 30 %, from the faintest veil to the most opaque.
    QColor translucentSurfaceLow;
    QColor translucentSurface;
    QColor translucentSurfaceHigh;
    QColor pendingContainer;
    QColor onPendingContainer;
    QColor approvedContainer;
    QColor onApprovedContainer;
    QColor rejectedContainer;
    QColor onRejectedContainer;
    QColor toastOutline;
    QColor onToast;
    QColor onToastVariant;
    QColor toastSuccess;
    QColor toastError;
};
