<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>Ausgeklappt</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Eingeklappt</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>Mitteilungen</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>Keine Mitteilung.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>Keine Mitteilung.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>Der Server hat eine Antwort gesendet, die nicht gelesen werden konnte (Status %1).</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>Der Server ist nicht erreichbar. Prüfen Sie das Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>Die Verbindung zum Server brach ab, bevor er antwortete.</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>Die Anfrage an den Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>Die Antwort des Servers war zu groß, um sie zu lesen.</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>Der Server hat die Anfrage umgeleitet (Status %1); das ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>Die Adresse des Logos ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>Das Logo konnte nicht geladen werden (Status %1).</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>Dieser Ausweis kann hier nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>AttendancePanel</name>
    <message>
        <source>Check In</source>
        <translation>Einstempeln</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Ausstempeln</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Anmeldung fehlgeschlagen! Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>Mitteilungen</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>Urlaubsantrag</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>Anwesenheit erfolgreich erfasst.</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>Sie sind nicht berechtigt. Bitte melden Sie sich an.</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>Ihre Daten werden geladen...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>Anwesenheit wird erfasst...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>Registrieren Sie dieses Gerät mit diesem Code im Admin-Portal. Nach der Registrierung können Sie dieses Gerät verwenden.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>Registrierungsstatus des Geräts wird abgefragt...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>Dieses Gerät ist nicht registriert.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>Mitarbeiter nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please register this device.</source>
        <translation>Bitte registrieren Sie dieses Gerät.</translation>
    </message>
    <message>
        <source>The server answered with status %1 and no details.</source>
        <translation>Der Server antwortete mit Status %1 und ohne Einzelheiten.</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>Der Server hat die Anfrage ohne Begründung abgelehnt.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>Bereitgestellt von: Tarnwick</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Geräteinfo</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>Zur Startseite</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>Abmeldung in %n s. Berühren Sie den Bildschirm, um angemeldet zu bleiben.</numerusform>
            <numerusform>Abmeldung in %n s. Berühren Sie den Bildschirm, um angemeldet zu bleiben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>Bitte geben Sie einen Grund für den Urlaub ein.</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Urlaub erfolgreich beantragt.</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>Fehler beim Urlaubsantrag: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>Urlaub beantragen</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>Erster Urlaubstag</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>Letzter Urlaubstag</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Beantragen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>Anzahl Tage: %n Tag</numerusform>
            <numerusform>Anzahl Tage: %n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>Datumsangaben können nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>Meine Urlaubsanträge</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>Urlaub beantragen</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>AUSSTEHEND</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>GENEHMIGT</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>ABGELEHNT</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>Kein Urlaubsantrag gefunden.</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Urlaub erfolgreich beantragt.</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>Geben Sie die Personalnummer ein.</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>Geben Sie Ihre PIN ein.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>Personalnummer eingeben</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>PIN eingeben</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
</context>
<context>
    <name>SetupProblemWindow</name>
    <message>
        <source>This terminal is not set up</source>
        <translation>Dieses Terminal ist nicht eingerichtet</translation>
    </message>
</context>
<context>
    <name>TodayAttendance</name>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Checked in at %1 · %2</source>
        <translation>Eingestempelt um %1 Uhr · %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>Gestern eingestempelt um %1 Uhr · %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>Eingestempelt am %1 um %2 Uhr · %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>Ausgestempelt um %1 Uhr</translation>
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
