#pragma once

#include "theme/theme.h"
#include "theme/theme_text_style.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The application's light theme for every QML view, as the singleton `Theme` of the module Pellum:
/// the colour roles and text styles that the views use, the screen background, the application's
/// own colours, the content widths, the spacing and corner scales and the sizes of the shaped
/// controls. Everything is constant.
class ThemeSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON

    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor onPrimary READ onPrimary CONSTANT)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer CONSTANT)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest CONSTANT)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow CONSTANT)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh CONSTANT)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant CONSTANT)
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant CONSTANT)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface CONSTANT)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface CONSTANT)
    // The scheme's background role has the same value as the screen background.
    Q_PROPERTY(QColor background READ background CONSTANT)
    /// Disabled content and containers: on-surface at 38 % and 12 %.
    Q_PROPERTY(QColor disabledContent READ disabledContent CONSTANT)
    Q_PROPERTY(QColor disabledContainer READ disabledContainer CONSTANT)
    /// A scroll bar's handle at rest, under the pointer and dragged: black at 25, 38 and 50 %, as
    /// Material's light theme draws it.
    Q_PROPERTY(QColor scrollBar READ scrollBar CONSTANT)
    Q_PROPERTY(QColor scrollBarHovered READ scrollBarHovered CONSTANT)
    Q_PROPERTY(QColor scrollBarPressed READ scrollBarPressed CONSTANT)
    /// The backdrop's gradient: primary into error, both at 100/255.
    Q_PROPERTY(QColor backdropStart READ backdropStart CONSTANT)
    Q_PROPERTY(QColor backdropEnd READ backdropEnd CONSTANT)
    // Beyond the Material roles.
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor hint READ hint CONSTANT)
    Q_PROPERTY(QColor translucentSurfaceLow READ translucentSurfaceLow CONSTANT)
    Q_PROPERTY(QColor translucentSurface READ translucentSurface CONSTANT)
    Q_PROPERTY(QColor translucentSurfaceHigh READ translucentSurfaceHigh CONSTANT)
    Q_PROPERTY(QColor pendingContainer READ pendingContainer CONSTANT)
    Q_PROPERTY(QColor onPendingContainer READ onPendingContainer CONSTANT)
    Q_PROPERTY(QColor approvedContainer READ approvedContainer CONSTANT)
    Q_PROPERTY(QColor onApprovedContainer READ onApprovedContainer CONSTANT)
    Q_PROPERTY(QColor rejectedContainer READ rejectedContainer CONSTANT)
    Q_PROPERTY(QColor onRejectedContainer READ onRejectedContainer CONSTANT)
    Q_PROPERTY(QColor toastOutline READ toastOutline CONSTANT)
    Q_PROPERTY(QColor onToast READ onToast CONSTANT)
    Q_PROPERTY(QColor onToastVariant READ onToastVariant CONSTANT)
    Q_PROPERTY(QColor toastSuccess READ toastSuccess CONSTANT)
    Q_PROPERTY(QColor toastError READ toastError CONSTANT)

    Q_PROPERTY(ThemeTextStyle *displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *displaySmall READ displaySmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *headlineLarge READ headlineLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(ThemeTextStyle *bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(ThemeTextStyle *labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(ThemeTextStyle *labelSmall READ labelSmall CONSTANT)

    Q_PROPERTY(int elevatedButtonPaddingHorizontal READ elevatedButtonPaddingHorizontal CONSTANT)
    Q_PROPERTY(int elevatedButtonPaddingVertical READ elevatedButtonPaddingVertical CONSTANT)
    Q_PROPERTY(int textFieldRadius READ textFieldRadius CONSTANT)
    /// The widest a page's column grows: forms and the dashboard; lists and longer texts.
    Q_PROPERTY(int contentWidth READ contentWidth CONSTANT)
    Q_PROPERTY(int wideContentWidth READ wideContentWidth CONSTANT)
    /// The spacing scale, for gaps between items, margins and paddings: 4, 8, 10, 12, 16, 20, 24.
    Q_PROPERTY(int spaceXXS READ spaceXXS CONSTANT)
    Q_PROPERTY(int spaceXS READ spaceXS CONSTANT)
    Q_PROPERTY(int spaceS READ spaceS CONSTANT)
    Q_PROPERTY(int spaceM READ spaceM CONSTANT)
    Q_PROPERTY(int spaceL READ spaceL CONSTANT)
    Q_PROPERTY(int spaceXL READ spaceXL CONSTANT)
    Q_PROPERTY(int spaceXXL READ spaceXXL CONSTANT)
    /// Corner radii: chips 8; cards 12; the floating Back button 16; panels 20; dialogs 28.
    Q_PROPERTY(int radiusS READ radiusS CONSTANT)
    Q_PROPERTY(int radiusM READ radiusM CONSTANT)
    Q_PROPERTY(int radiusL READ radiusL CONSTANT)
    Q_PROPERTY(int radiusXL READ radiusXL CONSTANT)
    Q_PROPERTY(int radiusXXL READ radiusXXL CONSTANT)

public:
    /// Builds the light theme around the application's text theme.
    explicit ThemeSingleton(QObject *parent = nullptr);

    [[nodiscard]] QColor primary() const { return role(&ColorScheme::primary); }
    [[nodiscard]] QColor onPrimary() const { return role(&ColorScheme::onPrimary); }
    [[nodiscard]] QColor primaryContainer() const { return role(&ColorScheme::primaryContainer); }
    [[nodiscard]] QColor onPrimaryContainer() const { return role(&ColorScheme::onPrimaryContainer); }
    [[nodiscard]] QColor error() const { return role(&ColorScheme::error); }
    [[nodiscard]] QColor onSurface() const { return role(&ColorScheme::onSurface); }
    [[nodiscard]] QColor surfaceContainerLowest() const { return role(&ColorScheme::surfaceContainerLowest); }
    [[nodiscard]] QColor surfaceContainerLow() const { return role(&ColorScheme::surfaceContainerLow); }
    [[nodiscard]] QColor surfaceContainerHigh() const { return role(&ColorScheme::surfaceContainerHigh); }
    [[nodiscard]] QColor onSurfaceVariant() const { return role(&ColorScheme::onSurfaceVariant); }
    [[nodiscard]] QColor outline() const { return role(&ColorScheme::outline); }
    [[nodiscard]] QColor outlineVariant() const { return role(&ColorScheme::outlineVariant); }
    [[nodiscard]] QColor inverseSurface() const { return role(&ColorScheme::inverseSurface); }
    [[nodiscard]] QColor inverseOnSurface() const { return role(&ColorScheme::inverseOnSurface); }

    /// The background of every screen.
    [[nodiscard]] QColor background() const { return QColor::fromRgba(m_theme.screenBackground); }
    [[nodiscard]] QColor disabledContent() const { return translucent(onSurface(), 0.38f); }
    [[nodiscard]] QColor disabledContainer() const { return translucent(onSurface(), 0.12f); }
    [[nodiscard]] static QColor scrollBar() { return QColor::fromRgba(0x40000000); }
    [[nodiscard]] static QColor scrollBarHovered() { return QColor::fromRgba(0x60000000); }
    [[nodiscard]] static QColor scrollBarPressed() { return QColor::fromRgba(0x80000000); }
    [[nodiscard]] QColor backdropStart() const { return translucent(primary(), 100.0f / 255); }
    [[nodiscard]] QColor backdropEnd() const { return translucent(error(), 100.0f / 255); }

    [[nodiscard]] QColor success() const { return m_theme.customColors.success; }
    [[nodiscard]] QColor hint() const { return m_theme.customColors.hint; }
    [[nodiscard]] QColor translucentSurfaceLow() const { return m_theme.customColors.translucentSurfaceLow; }
    [[nodiscard]] QColor translucentSurface() const { return m_theme.customColors.translucentSurface; }
    [[nodiscard]] QColor translucentSurfaceHigh() const
    {
        return m_theme.customColors.translucentSurfaceHigh;
    }
    [[nodiscard]] QColor pendingContainer() const { return m_theme.customColors.pendingContainer; }
    [[nodiscard]] QColor onPendingContainer() const { return m_theme.customColors.onPendingContainer; }
    [[nodiscard]] QColor approvedContainer() const { return m_theme.customColors.approvedContainer; }
    [[nodiscard]] QColor onApprovedContainer() const { return m_theme.customColors.onApprovedContainer; }
    [[nodiscard]] QColor rejectedContainer() const { return m_theme.customColors.rejectedContainer; }
    [[nodiscard]] QColor onRejectedContainer() const { return m_theme.customColors.onRejectedContainer; }
    [[nodiscard]] QColor toastOutline() const { return m_theme.customColors.toastOutline; }
    [[nodiscard]] QColor onToast() const { return m_theme.customColors.onToast; }
    [[nodiscard]] QColor onToastVariant() const { return m_theme.customColors.onToastVariant; }
    [[nodiscard]] QColor toastSuccess() const { return m_theme.customColors.toastSuccess; }
    [[nodiscard]] QColor toastError() const { return m_theme.customColors.toastError; }

    [[nodiscard]] ThemeTextStyle *displayLarge() const { return m_displayLarge; }
    [[nodiscard]] ThemeTextStyle *displaySmall() const { return m_displaySmall; }
    [[nodiscard]] ThemeTextStyle *headlineLarge() const { return m_headlineLarge; }
    [[nodiscard]] ThemeTextStyle *headlineMedium() const { return m_headlineMedium; }
    [[nodiscard]] ThemeTextStyle *headlineSmall() const { return m_headlineSmall; }
    [[nodiscard]] ThemeTextStyle *titleLarge() const { return m_titleLarge; }
    [[nodiscard]] ThemeTextStyle *titleMedium() const { return m_titleMedium; }
    [[nodiscard]] ThemeTextStyle *titleSmall() const { return m_titleSmall; }
    [[nodiscard]] ThemeTextStyle *bodyLarge() const { return m_bodyLarge; }
    [[nodiscard]] ThemeTextStyle *bodyMedium() const { return m_bodyMedium; }
    [[nodiscard]] ThemeTextStyle *bodySmall() const { return m_bodySmall; }
    [[nodiscard]] ThemeTextStyle *labelLarge() const { return m_labelLarge; }
    [[nodiscard]] ThemeTextStyle *labelSmall() const { return m_labelSmall; }

    [[nodiscard]] int elevatedButtonPaddingHorizontal() const { return m_theme.elevatedButtonPadding.left(); }
    [[nodiscard]] int elevatedButtonPaddingVertical() const { return m_theme.elevatedButtonPadding.top(); }
    [[nodiscard]] int textFieldRadius() const { return m_theme.textFieldRadius; }
    [[nodiscard]] static int contentWidth() { return 400; }
    [[nodiscard]] static int wideContentWidth() { return 700; }
    [[nodiscard]] static int spaceXXS() { return 4; }
    [[nodiscard]] static int spaceXS() { return 8; }
    [[nodiscard]] static int spaceS() { return 10; }
    [[nodiscard]] static int spaceM() { return 12; }
    [[nodiscard]] static int spaceL() { return 16; }
    [[nodiscard]] static int spaceXL() { return 20; }
    [[nodiscard]] static int spaceXXL() { return 24; }
    [[nodiscard]] static int radiusS() { return 8; }
    [[nodiscard]] static int radiusM() { return 12; }
    [[nodiscard]] static int radiusL() { return 16; }
    [[nodiscard]] static int radiusXL() { return 20; }
    [[nodiscard]] static int radiusXXL() { return 28; }

private:
    [[nodiscard]] static QColor translucent(QColor color, float alpha)
    {
        color.setAlphaF(alpha);
        return color;
    }
    [[nodiscard]] QColor role(QRgb ColorScheme::*member) const
    {
        return QColor::fromRgba(m_theme.colorScheme.*member);
    }

    const ThemeData m_theme;
    // Children of this object.
    ThemeTextStyle *const m_displayLarge;
    ThemeTextStyle *const m_displaySmall;
    ThemeTextStyle *const m_headlineLarge;
    ThemeTextStyle *const m_headlineMedium;
    ThemeTextStyle *const m_headlineSmall;
    ThemeTextStyle *const m_titleLarge;
    ThemeTextStyle *const m_titleMedium;
    ThemeTextStyle *const m_titleSmall;
    ThemeTextStyle *const m_bodyLarge;
    ThemeTextStyle *const m_bodyMedium;
    ThemeTextStyle *const m_bodySmall;
    ThemeTextStyle *const m_labelLarge;
    ThemeTextStyle *const m_labelSmall;
};
