<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnnouncementCard</name>
    <message>
        <source>Expanded</source>
        <translation>Développé</translation>
    </message>
    <message>
        <source>Collapsed</source>
        <translation>Réduit</translation>
    </message>
</context>
<context>
    <name>AnnouncementList</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
</context>
<context>
    <name>AnnouncementRepository</name>
    <message>
        <source>No announcement.</source>
        <translation>Aucune annonce.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsController</name>
    <message>
        <source>No announcement.</source>
        <translation>Aucune annonce.</translation>
    </message>
</context>
<context>
    <name>AnnouncementsPage</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>ApiAnswer</name>
    <message>
        <source>The server sent an answer that could not be read (status %1).</source>
        <translation>Le serveur a envoyé une réponse illisible (statut %1).</translation>
    </message>
</context>
<context>
    <name>ApiClient</name>
    <message>
        <source>Cannot reach the server. Check the network and try again.</source>
        <translation>Impossible de joindre le serveur. Vérifiez le réseau et réessayez.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be made.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le serveur.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it answered.</source>
        <translation>La connexion au serveur a été perdue avant sa réponse.</translation>
    </message>
    <message>
        <source>The request to the server failed.</source>
        <translation>La requête au serveur a échoué.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large to read.</source>
        <translation>La réponse du serveur était trop volumineuse pour être lue.</translation>
    </message>
    <message>
        <source>The server sent the request elsewhere (status %1), which is not allowed.</source>
        <translation>Le serveur a redirigé la requête (statut %1), ce qui n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>The logo address is not a web address.</source>
        <translation>L&apos;adresse du logo n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <source>The logo could not be loaded (status %1).</source>
        <translation>Impossible de charger le logo (statut %1).</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>This badge cannot be read here.</source>
        <translation>Ce badge ne peut pas être lu ici.</translation>
    </message>
</context>
<context>
    <name>AttendancePanel</name>
    <message>
        <source>Check In</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Check Out</source>
        <translation>Sortie</translation>
    </message>
</context>
<context>
    <name>AuthRepository</name>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Échec de la connexion&#xa0;! Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>BackButton</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Announcements</source>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Leave Application</source>
        <translation>Demande de congé</translation>
    </message>
    <message>
        <source>Attendance marked successfully.</source>
        <translation>Pointage enregistré.</translation>
    </message>
    <message>
        <source>You are not authorized. Please login.</source>
        <translation>Vous n&apos;êtes pas autorisé. Veuillez vous connecter.</translation>
    </message>
    <message>
        <source>Loading your details...</source>
        <translation>Chargement de vos informations...</translation>
    </message>
    <message>
        <source>Marking attendance...</source>
        <translation>Pointage en cours...</translation>
    </message>
</context>
<context>
    <name>DatePickerDialog</name>
    <message>
        <source>Select date</source>
        <translation>Sélectionner une date</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Use this code to register this device using admin portal. After registration of the device you can use this device.</source>
        <translation>Utilisez ce code pour enregistrer cet appareil dans le portail d&apos;administration. Une fois l&apos;appareil enregistré, vous pourrez l&apos;utiliser.</translation>
    </message>
</context>
<context>
    <name>DeviceInfoPage</name>
    <message>
        <source>Getting device registration status...</source>
        <translation>Récupération de l&apos;état d&apos;enregistrement de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>DeviceRepository</name>
    <message>
        <source>This device is not registered.</source>
        <translation>Cet appareil n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>EmployeeRepository</name>
    <message>
        <source>Employee not found</source>
        <translation>Employé introuvable</translation>
    </message>
</context>
<context>
    <name>ErrorPage</name>
    <message>
        <source>Resource not found</source>
        <translation>Ressource introuvable</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Please register this device.</source>
        <translation>Veuillez enregistrer cet appareil.</translation>
    </message>
    <message>
        <source>The server answered with status %1 and no details.</source>
        <translation>Le serveur a répondu avec le statut %1, sans détails.</translation>
    </message>
    <message>
        <source>The server refused the request without saying why.</source>
        <translation>Le serveur a refusé la requête sans en donner la raison.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Powered by: Tarnwick</source>
        <translation>Fourni par&#xa0;: Tarnwick</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>Infos de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>GoHomeButton</name>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
</context>
<context>
    <name>IdleCountdown</name>
    <message numerus="yes">
        <source>Logging out in %n s. Touch the screen to stay.</source>
        <translation>
            <numerusform>Déconnexion dans %n s. Touchez l&apos;écran pour rester connecté.</numerusform>
            <numerusform>Déconnexion dans %n s. Touchez l&apos;écran pour rester connecté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveApplyForm</name>
    <message>
        <source>Please enter reason for leave.</source>
        <translation>Veuillez indiquer le motif du congé.</translation>
    </message>
</context>
<context>
    <name>LeaveApplyPage</name>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Demande de congé envoyée.</translation>
    </message>
    <message>
        <source>Leave error: %1</source>
        <translation>Erreur de demande de congé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Apply for leave</source>
        <translation>Demander un congé</translation>
    </message>
    <message>
        <source>Leave Start Date</source>
        <translation>Premier jour de congé</translation>
    </message>
    <message>
        <source>Leave End Date</source>
        <translation>Dernier jour de congé</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message numerus="yes">
        <source>No. of Days: %n Day(s)</source>
        <translation>
            <numerusform>Nombre de jours&#xa0;: %n jour</numerusform>
            <numerusform>Nombre de jours&#xa0;: %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LeaveRequestItem</name>
    <message>
        <source>Dates cannot be shown</source>
        <translation>Impossible d&apos;afficher les dates</translation>
    </message>
</context>
<context>
    <name>LeaveRequestList</name>
    <message>
        <source>My Leave Requests</source>
        <translation>Mes demandes de congé</translation>
    </message>
    <message>
        <source>Apply Leave</source>
        <translation>Demander un congé</translation>
    </message>
</context>
<context>
    <name>LeaveRequestModel</name>
    <message>
        <source>PENDING</source>
        <translation>EN ATTENTE</translation>
    </message>
    <message>
        <source>APPROVED</source>
        <translation>APPROUVÉ</translation>
    </message>
    <message>
        <source>REJECTED</source>
        <translation>REFUSÉ</translation>
    </message>
</context>
<context>
    <name>LeaveRequestRepository</name>
    <message>
        <source>Resource not found</source>
        <translation>Ressource introuvable</translation>
    </message>
    <message>
        <source>No leave request found.</source>
        <translation>Aucune demande de congé trouvée.</translation>
    </message>
</context>
<context>
    <name>LeaveRequestsPage</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Leave applied successfully.</source>
        <translation>Demande de congé envoyée.</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter employee code.</source>
        <translation>Saisissez votre matricule.</translation>
    </message>
    <message>
        <source>Enter your pin.</source>
        <translation>Saisissez votre code PIN.</translation>
    </message>
</context>
<context>
    <name>LoginPage</name>
    <message>
        <source>Enter Employee Code</source>
        <translation>Saisir le matricule</translation>
    </message>
    <message>
        <source>Enter Your Pin</source>
        <translation>Saisir le code PIN</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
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
        <translation>Ce terminal n&apos;est pas configuré</translation>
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
        <translation>Entrée pointée à %1 · %2</translation>
    </message>
    <message>
        <source>Checked in yesterday at %1 · %2</source>
        <translation>Entrée pointée hier à %1 · %2</translation>
    </message>
    <message>
        <source>Checked in on %1 at %2 · %3</source>
        <translation>Entrée pointée le %1 à %2 · %3</translation>
    </message>
    <message>
        <source>Checked out at %1</source>
        <translation>Sortie pointée à %1</translation>
    </message>
</context>
<context>
    <name>localeFormat</name>
    <message>
        <source>%1, %2</source>
        <comment>short weekday, short date</comment>
        <translation>%1 %2</translation>
    </message>
</context>
</TS>
