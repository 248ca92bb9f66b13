<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Contraído</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>No hay anuncios.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>No hay anuncios.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>El servidor envió una respuesta que no se pudo leer (estado %1).</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>No se puede conectar con el servidor. Compruebe la red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>No se pudo establecer una conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>Se perdió la conexión con el servidor antes de que respondiera.</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>La solicitud al servidor falló.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>La respuesta del servidor era demasiado grande para leerla.</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>El servidor redirigió la solicitud (estado %1), lo cual no está permitido.</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>La dirección del logotipo no es una dirección web.</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>No se pudo cargar el logotipo (estado %1).</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>Esta tarjeta no se puede leer aquí.</translation>
    </message>
</context>
<context>
    <name>AttendancePanel</name>
    <message>
        <source>Check In</source>
        <translation>Registrar entrada</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Registrar salida</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>¡Error al iniciar sesión! Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>Anuncios</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>Solicitud de permiso</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>Asistencia registrada correctamente.</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>No tiene autorización. Inicie sesión.</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>Cargando sus datos...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>Registrando asistencia...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Seleccionar fecha</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DeviceCodePanel</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>Use este código para registrar este dispositivo en el portal de administración. Una vez registrado, podrá usar este dispositivo.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>Obteniendo el estado de registro del dispositivo...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>Este dispositivo no está registrado.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>Empleado no encontrado</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>Recurso no encontrado</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please register this device.</source>
        <translation>Registre este dispositivo.</translation>
    </message>
    <message>
        <source>The server answered with status %1 and no details.</source>
        <translation>El servidor respondió con el estado %1 y sin detalles.</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>El servidor rechazó la solicitud sin indicar el motivo.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>Desarrollado por: Tarnwick</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info. del dispositivo</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>Ir al inicio</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>La sesión se cerrará en %n s. Toque la pantalla para continuar.</numerusform>
            <numerusform>La sesión se cerrará en %n s. Toque la pantalla para continuar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>Introduzca el motivo del permiso.</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Permiso solicitado correctamente.</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>Error en la solicitud de permiso: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>Solicitar permiso</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>Primer día de permiso</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>Último día de permiso</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Solicitar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>Número de días: %n día</numerusform>
            <numerusform>Número de días: %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>No se pueden mostrar las fechas</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>Mis solicitudes de permiso</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>Solicitar permiso</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>PENDIENTE</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APROBADO</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>RECHAZADO</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>Recurso no encontrado</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>No se encontró ninguna solicitud de permiso.</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Permiso solicitado correctamente.</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>Introduzca el código de empleado.</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>Introduzca su PIN.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>Introducir código de empleado</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>Introducir PIN</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>LogoImage</name>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
</context>
<context>
    <name>SetupProblemWindow</name>
    <message>
        <source>This terminal is not set up</source>
        <translation>Este terminal no está configurado</translation>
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
        <translation>Entrada registrada a las %1 · %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>Entrada registrada ayer a las %1 · %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>Entrada registrada el %1 a las %2 · %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>Salida registrada a las %1</translation>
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
