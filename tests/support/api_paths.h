#pragma once

/// The paths the client asks the HR server for, as the test servers receive them (and as their
/// answers are scripted for them).
namespace test::apiPath {

inline constexpr char login[] = "/api/login";
inline constexpr char logout[] = "/logout";
inline constexpr char markAttendance[] = "/api/employee/mark-attendance";
inline constexpr char leaveRequests[] = "/api/employee/leave-requests";
inline constexpr char applyLeave[] = "/api/employee/apply-leave";
inline constexpr char announcements[] = "/api/announcements";
inline constexpr char deviceInfo[] = "/api/device-info";
inline constexpr char deviceLogo[] = "/api/device-logo";

} // namespace test::apiPath
