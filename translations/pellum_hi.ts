<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>विस्तृत किया गया</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>छोटा किया गया</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>घोषणाएँ</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>कोई घोषणा नहीं है।</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>कोई घोषणा नहीं है।</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>घोषणाएँ</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>सर्वर ने ऐसा उत्तर भेजा जिसे पढ़ा नहीं जा सका (स्थिति %1)।</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>सर्वर तक नहीं पहुँचा जा सका। नेटवर्क जाँचें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>सर्वर ने समय पर उत्तर नहीं दिया।</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>सर्वर से सुरक्षित कनेक्शन नहीं बनाया जा सका।</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>उत्तर मिलने से पहले ही सर्वर से कनेक्शन टूट गया।</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>सर्वर को भेजा गया अनुरोध विफल रहा।</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>सर्वर का उत्तर पढ़ने के लिए बहुत बड़ा था।</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>सर्वर ने अनुरोध को कहीं और भेज दिया (स्थिति %1), जिसकी अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>लोगो का पता वेब पता नहीं है।</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>लोगो लोड नहीं हो सका (स्थिति %1)।</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>यह बैज यहाँ पढ़ा नहीं जा सकता।</translation>
    </message>
</context>
<context>
    <name>AttendancePanel</name>
    <message>
        <source>Check In</source>
        <translation>चेक इन करें</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>चेक आउट करें</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>लॉगिन नहीं हो सका! कृपया फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>वापस</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>घोषणाएँ</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>छुट्टी का आवेदन</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>उपस्थिति दर्ज हो गई।</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>आप अधिकृत नहीं हैं। कृपया लॉगिन करें।</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>आपकी जानकारी लोड हो रही है...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>उपस्थिति दर्ज की जा रही है...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>तारीख चुनें</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>पिछला महीना</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>अगला महीना</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>एडमिन पोर्टल में इस डिवाइस को रजिस्टर करने के लिए इस कोड का उपयोग करें। रजिस्टर होने के बाद आप इस डिवाइस का उपयोग कर सकते हैं।</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>डिवाइस के रजिस्ट्रेशन की स्थिति पता की जा रही है...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>वापस जाएँ</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>यह डिवाइस रजिस्टर नहीं है।</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>नहीं मिला</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>कर्मचारी नहीं मिला</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>संसाधन नहीं मिला</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please register this device.</source>
        <translation>कृपया इस डिवाइस को रजिस्टर करें।</translation>
    </message>
    <message>
        <source>The server answered with status %1 and no details.</source>
        <translation>सर्वर ने स्थिति %1 के साथ उत्तर दिया, पर कोई विवरण नहीं दिया।</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>सर्वर ने बिना कारण बताए अनुरोध अस्वीकार कर दिया।</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>Tarnwick द्वारा संचालित</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>डिवाइस की जानकारी</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>होम पर जाएँ</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>%Ln सेकंड में लॉग आउट हो जाएगा। बने रहने के लिए स्क्रीन छुएँ।</numerusform>
            <numerusform>%Ln सेकंड में लॉग आउट हो जाएगा। बने रहने के लिए स्क्रीन छुएँ।</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>कृपया छुट्टी का कारण दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>छुट्टी का आवेदन भेज दिया गया।</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>छुट्टी के आवेदन में त्रुटि: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>छुट्टी के लिए आवेदन करें</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>छुट्टी का पहला दिन</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>छुट्टी का आखिरी दिन</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>कारण</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>आवेदन करें</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>दिनों की संख्या: %Ln दिन</numerusform>
            <numerusform>दिनों की संख्या: %Ln दिन</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>तारीखें नहीं दिखाई जा सकतीं</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>मेरे छुट्टी के आवेदन</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>छुट्टी का आवेदन करें</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>लंबित</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>स्वीकृत</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>अस्वीकृत</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>संसाधन नहीं मिला</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>छुट्टी का कोई आवेदन नहीं मिला।</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>छुट्टी का आवेदन भेज दिया गया।</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>कर्मचारी कोड दर्ज करें।</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>अपना पिन दर्ज करें।</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>कर्मचारी कोड दर्ज करें</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>अपना पिन दर्ज करें</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>कृपया प्रतीक्षा करें...</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
</context>
<context>
    <name>SetupProblemWindow</name>
    <message>
        <source>This terminal is not set up</source>
        <translation>यह टर्मिनल सेट अप नहीं है</translation>
    </message>
</context>
<context>
    <name>TodayAttendance</name>
    <message>
        <source>%1 min</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 घंटे %2 मिनट</translation>
    </message>
    <message>
        <source>Checked in at %1 · %2</source>
        <translation>%1 पर चेक इन किया · %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>कल %1 पर चेक इन किया · %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>%1 को %2 पर चेक इन किया · %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>%1 पर चेक आउट किया</translation>
    </message>
</context>
<context>
    <name>localeFormat</name>
    <message>
        <source>%1, %2</source>
        <comment>short weekday, short date</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
