<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>Expandido</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Recolhido</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>Comunicados</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>Nenhum comunicado.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>Nenhum comunicado.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>Comunicados</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>O servidor enviou uma resposta que não pôde ser lida (status %1).</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>Não foi possível acessar o servidor. Verifique a rede e tente novamente.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Não foi possível estabelecer uma conexão segura com o servidor.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>A conexão com o servidor caiu antes da resposta.</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>A solicitação ao servidor falhou.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>A resposta do servidor era grande demais para ser lida.</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>O servidor redirecionou a solicitação (status %1), o que não é permitido.</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>O endereço do logotipo não é um endereço da web.</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>Não foi possível carregar o logotipo (status %1).</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>Este crachá não pode ser lido aqui.</translation>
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
        <translation>Registrar saída</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Falha no login! Tente novamente.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>Comunicados</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>Pedido de ausência</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>Ponto registrado com sucesso.</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>Você não tem autorização. Faça login.</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>Carregando seus dados...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>Registrando o ponto...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Selecionar data</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>Use este código para registrar este dispositivo no portal de administração. Depois do registro, você poderá usar este dispositivo.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>Obtendo o status de registro do dispositivo...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>Este dispositivo não está registrado.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>Funcionário não encontrado</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>Recurso não encontrado</translation>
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
        <translation>O servidor respondeu com o status %1 e sem detalhes.</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>O servidor recusou a solicitação sem informar o motivo.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>Desenvolvido por: Tarnwick</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Info. do dispositivo</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>Ir para o início</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>Encerrando a sessão em %n s. Toque na tela para continuar.</numerusform>
            <numerusform>Encerrando a sessão em %n s. Toque na tela para continuar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>Informe o motivo da ausência.</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Ausência solicitada com sucesso.</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>Erro no pedido de ausência: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>Solicitar ausência</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>Primeiro dia de ausência</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>Último dia de ausência</translation>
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
        <translation>Aguarde...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>Número de dias: %n dia</numerusform>
            <numerusform>Número de dias: %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>Não é possível mostrar as datas</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>Meus pedidos de ausência</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>Solicitar ausência</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>PENDENTE</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APROVADO</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>RECUSADO</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>Recurso não encontrado</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>Nenhum pedido de ausência encontrado.</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Ausência solicitada com sucesso.</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>Digite o código do funcionário.</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>Digite seu PIN.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>Digite o código do funcionário</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>Digite seu PIN</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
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
        <translation>Este terminal não está configurado</translation>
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
        <translation>Entrada registrada às %1 · %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>Entrada registrada ontem às %1 · %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>Entrada registrada em %1 às %2 · %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>Saída registrada às %1</translation>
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
