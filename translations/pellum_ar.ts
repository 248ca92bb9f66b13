<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>موسَّع</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>مطوي</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>الإعلانات</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>لا توجد إعلانات.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>لا توجد إعلانات.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>أرسل الخادم ردًا تعذّرت قراءته (الحالة %1).</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>تعذّر الوصول إلى الخادم. تحقق من الشبكة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>لم يرد الخادم في الوقت المحدد.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>تعذّر إنشاء اتصال آمن بالخادم.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>انقطع الاتصال بالخادم قبل أن يرد.</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>فشل الطلب المرسل إلى الخادم.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>كان رد الخادم أكبر من أن يُقرأ.</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>أعاد الخادم توجيه الطلب (الحالة %1)، وهذا غير مسموح به.</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>عنوان الشعار ليس عنوان ويب.</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>تعذّر تحميل الشعار (الحالة %1).</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>لا يمكن قراءة هذه البطاقة هنا.</translation>
    </message>
</context>
<context>
    <name>AttendancePanel</name>
    <message>
        <source>Check In</source>
        <translation>تسجيل الحضور</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>تسجيل الانصراف</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>تعذّر تسجيل الدخول! يرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>الإعلانات</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>طلب إجازة</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>تم تسجيل الحضور بنجاح.</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>غير مصرح لك. يرجى تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>جارٍ تحميل بياناتك...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>جارٍ تسجيل الحضور...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>اختيار التاريخ</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>استخدم هذا الرمز لتسجيل هذا الجهاز في بوابة الإدارة. بعد تسجيل الجهاز يمكنك استخدامه.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>جارٍ الحصول على حالة تسجيل الجهاز...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>هذا الجهاز غير مسجَّل.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>غير موجود</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>لم يتم العثور على الموظف</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>المورد غير موجود</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please register this device.</source>
        <translation>يرجى تسجيل هذا الجهاز.</translation>
    </message>
    <message>
        <source>The server answered with status %1 and no details.</source>
        <translation>رد الخادم بالحالة %1 دون أي تفاصيل.</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>رفض الخادم الطلب دون ذكر السبب.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>مدعوم من: Tarnwick</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>معلومات الجهاز</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>الرئيسية</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
            <numerusform>سيتम تسجيل الخروج خلال %Ln ث. المس الشاشة للمتابعة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>يرجى إدخال سبب الإجازة.</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>تم تقديم طلب الإجازة بنجاح.</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>خطأ في طلب الإجازة: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>تقديم طلب إجازة</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>أول يوم في الإجازة</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>آخر يوم في الإجازة</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تقديم</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>عدد الأيام: %Ln يوم</numerusform>
            <numerusform>عدد الأيام: يوم واحد</numerusform>
            <numerusform>عدد الأيام: يومان</numerusform>
            <numerusform>عدد الأيام: %Ln أيام</numerusform>
            <numerusform>عدد الأيام: %Ln يومًا</numerusform>
            <numerusform>عدد الأيام: %Ln يوم</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>لا يمكن عرض التواريخ</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>طلبات إجازتي</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>تقديم طلب إجازة</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>مرفوض</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>المورد غير موجود</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>لا توجد طلبات إجازة.</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>تم تقديم طلب الإجازة بنجاح.</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>أدخل رمز الموظف.</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>أدخل الرقم السري.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>أدخل رمز الموظف</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>أدخل الرقم السري</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>Logo</source>
        <translation>الشعار</translation>
    </message>
</context>
<context>
    <name>SetupProblemWindow</name>
    <message>
        <source>This terminal is not set up</source>
        <translation>لم يتم إعداد هذا الجهاز الطرفي</translation>
    </message>
</context>
<context>
    <name>TodayAttendance</name>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>Checked in at %1 · %2</source>
        <translation>تم تسجيل الحضور الساعة %1، منذ %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>تم تسجيل الحضور أمس الساعة %1، منذ %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>تم تسجيل الحضور يوم %1 الساعة %2، منذ %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>تم تسجيل الانصراف الساعة %1</translation>
    </message>
</context>
<context>
    <name>localeFormat</name>
    <message>
        <source>%1, %2</source>
        <comment>short weekday, short date</comment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
