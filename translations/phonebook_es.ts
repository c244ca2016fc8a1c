<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="46"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="463"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="464"/>
        <location filename="../dlgGroupManager.cpp" line="90"/>
        <source>IME</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="48"/>
        <location filename="../dlgContactEditor.cpp" line="467"/>
        <location filename="../dlgGroupManager.cpp" line="92"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="56"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="73"/>
        <location filename="../dlgContactEditor.cpp" line="303"/>
        <location filename="../dlgPhoneBookDial.cpp" line="96"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="30"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="66"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="68"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="69"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="111"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="121"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="95"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="131"/>
        <location filename="../sim/SimCallHistory.cpp" line="134"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="74"/>
        <location filename="../dlgPhoneBookDial.cpp" line="97"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="121"/>
        <location filename="../sim/SimCallHistory.cpp" line="135"/>
        <source>Dial Fail!</source>
        <translation>¡Error al llamar!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="132"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="133"/>
        <source>Office Number</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="134"/>
        <source>Family Number</source>
        <translation>Casa</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="135"/>
        <source>Mobile Number</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="136"/>
        <source>Ring</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="137"/>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="157"/>
        <location filename="../dlgGroupManager.cpp" line="94"/>
        <location filename="../dlgPhoneBook.cpp" line="161"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="137"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="24"/>
        <location filename="../sim/SimCallHistory.cpp" line="70"/>
        <location filename="../softkeys.h" line="48"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="278"/>
        <location filename="../dlgContactEditor.cpp" line="281"/>
        <location filename="../dlgContactEditor.cpp" line="288"/>
        <location filename="../dlgContactEditor.cpp" line="295"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="20"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="183"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="55"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="80"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="65"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="67"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="140"/>
        <source>Note</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="279"/>
        <source>The contact name is invalid!</source>
        <translation>¡Nombre no válido!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="282"/>
        <source>The contact number is invalid!</source>
        <translation>¡Número no válido!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="289"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="141"/>
        <source>The contact has already existed!</source>
        <translation>¡El contacto ya existe!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="296"/>
        <source>The contact group is invalid!</source>
        <translation>¡Grupo no válido!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="304"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="31"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="132"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>¡Máximo
300 contactos!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="396"/>
        <source>New Contact</source>
        <translation>Nuevo contacto</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="74"/>
        <location filename="../dlgGroupManager.cpp" line="75"/>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="76"/>
        <location filename="../dlgGroupManager.cpp" line="77"/>
        <source>Group Ring</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="82"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="58"/>
        <source>Group Manager</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="88"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="55"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="78"/>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="51"/>
        <source>The max number should &lt;= 20!</source>
        <translation>¡Máximo 20 grupos!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="102"/>
        <source>The group name is invalid!</source>
        <translation>¡Nombre de grupo no válido!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="109"/>
        <source>The group has already existed!</source>
        <translation>¡El grupo ya existe!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="176"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>¡Este grupo no se puede eliminar! </translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="181"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="56"/>
        <source>Delete </source>
        <translation>¿Eliminar </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="328"/>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="44"/>
        <source>Video Call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="46"/>
        <source>Voice Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="62"/>
        <location filename="../softkeys.h" line="58"/>
        <source>PSTN Call</source>
        <translation>Línea fija</translation>
    </message>
    <message>
        <location filename="../softkeys.h" line="61"/>
        <source>2aB</source>
        <translation>2aB</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="48"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="197"/>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="49"/>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="57"/>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="81"/>
        <source>Clear all contacts?</source>
        <translation>¿Eliminar todos los contactos?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="65"/>
        <source>Empty file!</source>
        <translation>¡Archivo vacío!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="66"/>
        <source>Ill-formed XML file!</source>
        <translation>¡Archivo XML mal formado!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="67"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>¡Archivo XML de más de 200 KB!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="68"/>
        <source>Loading failed!</source>
        <translation>¡Error al cargar!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="69"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="95"/>
        <source>Invalid URL!</source>
        <translation>¡URL no válida!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="63"/>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="232"/>
        <source>More than 200 entries</source>
        <translation>Más de 200 entradas</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="103"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>¡%1 no encontrado!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="199"/>
        <source>Hot Key</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="225"/>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="112"/>
        <source>The contact number is null!</source>
        <translation>¡Sin número!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="108"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="112"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="39"/>
        <location filename="../sim/SimHomeScreen.cpp" line="46"/>
        <source>Call History</source>
        <translation>Registro de llamadas</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="61"/>
        <source>No calls yet</source>
        <translation>No hay llamadas</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="68"/>
        <source>Dial</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="121"/>
        <location filename="../sim/SimCallScreen.cpp" line="123"/>
        <source>Incoming Call</source>
        <translation>Llamada entrante</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="124"/>
        <location filename="../sim/SimCallScreen.cpp" line="151"/>
        <location filename="../sim/SimLook.cpp" line="63"/>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="125"/>
        <source>Ringing...</source>
        <translation>Sonando...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="126"/>
        <source>Calling...</source>
        <translation>Llamando...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="135"/>
        <source>Answer</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="138"/>
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="139"/>
        <source>End Call</source>
        <translation>Colgar</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="163"/>
        <source>Missed: %1</source>
        <translation>Perdida: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="166"/>
        <source>Not answered: %1</source>
        <translation>Sin respuesta: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="189"/>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="35"/>
        <source>Desk phone</source>
        <translation>Teléfono de sobremesa</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="44"/>
        <location filename="../sim/SimHomeScreen.cpp" line="68"/>
        <source>Phone Book</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="45"/>
        <source>Remote Phone Book</source>
        <translation>Agenda remota</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="58"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Flechas y Enter para elegir; F1 a F4 son las teclas de abajo.
F5 agenda remota, F7 una llamada entrante, F8 el registro de llamadas.</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="70"/>
        <source>Remote</source>
        <translation>Remota</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="72"/>
        <source>History</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="105"/>
        <source>No account registered</source>
        <translation>Ninguna cuenta registrada</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="50"/>
        <source>default account</source>
        <translation>cuenta predeterminada</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="51"/>
        <source>account %1</source>
        <translation>cuenta %1</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="36"/>
        <source>Default Ring</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Family</source>
        <translation>Familia</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Friend</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="18"/>
        <source>Colleague</source>
        <translation>Compañeros</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="66"/>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.ui" line="71"/>
        <source>Group Ring</source>
        <translation>Tono</translation>
    </message>
</context>
</TS>
