<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+46"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+426"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+427"/>
        <location filename="../dlgGroupManager.cpp" line="+89"/>
        <source>IME</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+429"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+57"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../dialrequest.cpp" line="+10"/>
        <location filename="../messageboxes.cpp" line="+18"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="+66"/>
        <location line="+2"/>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+111"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+95"/>
        <location filename="../sim/SimCallHistory.cpp" line="+134"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../sim/SimCallHistory.cpp" line="+1"/>
        <source>Dial Fail!</source>
        <translation>¡Error al llamar!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="-397"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office Number</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family Number</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Number</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ring</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+32"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBook.cpp" line="+162"/>
        <location line="+160"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="+121"/>
        <location line="+30"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="-87"/>
        <location filename="../sim/SimCallHistory.cpp" line="-65"/>
        <location filename="../softkeys.cpp" line="+21"/>
        <location filename="../softkeys.h" line="+48"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location line="-107"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="+18"/>
        <location filename="../messageboxes.cpp" line="-5"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-4"/>
        <location line="+2"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+133"/>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>The contact name is invalid!</source>
        <translation>¡Nombre no válido!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact number is invalid!</source>
        <translation>¡Número no válido!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+1"/>
        <source>The contact has already existed!</source>
        <translation>¡El contacto ya existe!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact group is invalid!</source>
        <translation>¡Grupo no válido!</translation>
    </message>
    <message>
        <location filename="../messageboxes.cpp" line="+6"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>¡Máximo
300 contactos!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+101"/>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="-20"/>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Group Ring</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+2"/>
        <source>Group Manager</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="-3"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-26"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-58"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="+30"/>
        <source>The max number should &lt;= 20!</source>
        <translation>¡Máximo 20 grupos!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The group name is invalid!</source>
        <translation>¡Nombre de grupo no válido!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The group has already existed!</source>
        <translation>¡El grupo ya existe!</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>¡Este grupo no se puede eliminar! </translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="+52"/>
        <source>Delete </source>
        <translation>¿Eliminar </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="+6"/>
        <location line="+14"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../softkeys.cpp" line="-3"/>
        <location filename="../softkeys.h" line="-4"/>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+2"/>
        <source>Voice Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+12"/>
        <source>PSTN Call</source>
        <translation>Línea fija</translation>
    </message>
    <message>
        <location filename="../softkeys.h" line="+3"/>
        <source>2aB</source>
        <translation>2aB</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="-7"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="+79"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="+22"/>
        <source>Clear all contacts?</source>
        <translation>¿Eliminar todos los contactos?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-2"/>
        <source>Empty file!</source>
        <translation>¡Archivo vacío!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ill-formed XML file!</source>
        <translation>¡Archivo XML mal formado!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>¡Archivo XML de más de 200 KB!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failed!</source>
        <translation>¡Error al cargar!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+0"/>
        <source>Invalid URL!</source>
        <translation>¡URL no válida!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="+189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-80"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-15"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>More than 200 entries</source>
        <translation>Más de 200 entradas</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-24"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>¡%1 no encontrado!</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot Key</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+109"/>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+88"/>
        <source>The contact number is null!</source>
        <translation>¡Sin número!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="+108"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="-31"/>
        <location filename="../sim/SimHomeScreen.cpp" line="+46"/>
        <source>Call History</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No calls yet</source>
        <translation>No hay llamadas</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dial</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="+121"/>
        <location line="+2"/>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <location filename="../sim/SimLook.cpp" line="+63"/>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Ringing...</source>
        <translation>Sonando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling...</source>
        <translation>Llamando...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Call</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Missed: %1</source>
        <translation>Perdida: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not answered: %1</source>
        <translation>Sin respuesta: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="-11"/>
        <source>Desk phone</source>
        <translation>Teléfono de sobremesa</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+24"/>
        <source>Phone Book</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Remote Phone Book</source>
        <translation>Agenda remota</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Flechas y Enter para elegir; F1 a F4 son las teclas de abajo.
F5 agenda remota, F7 una llamada entrante, F8 el registro de llamadas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remote</source>
        <translation>Remota</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No account registered</source>
        <translation>Ninguna cuenta registrada</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="-13"/>
        <source>default account</source>
        <translation>cuenta predeterminada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account %1</source>
        <translation>cuenta %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice call</source>
        <translation>Llamada de voz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSTN call</source>
        <translation>Llamada fija</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="+36"/>
        <source>Default Ring</source>
        <translation>Por defecto</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="+17"/>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friend</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colleague</source>
        <translation>Compañeros</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="+66"/>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Group Ring</source>
        <translation>Tono</translation>
    </message>
</context>
</TS>
