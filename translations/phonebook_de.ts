<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="46"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="463"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="464"/>
        <location filename="../dlgGroupManager.cpp" line="90"/>
        <source>IME</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="48"/>
        <location filename="../dlgContactEditor.cpp" line="467"/>
        <location filename="../dlgGroupManager.cpp" line="92"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="56"/>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="74"/>
        <location filename="../dlgPhoneBookDial.cpp" line="97"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="121"/>
        <location filename="../sim/SimCallHistory.cpp" line="135"/>
        <source>Dial Fail!</source>
        <translation>Wählen fehlgeschlagen!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="132"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="133"/>
        <source>Office Number</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="134"/>
        <source>Family Number</source>
        <translation>Privat</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="135"/>
        <source>Mobile Number</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="136"/>
        <source>Ring</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="137"/>
        <source>Group</source>
        <translation>Gruppe</translation>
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
        <translation>Zurück</translation>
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
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="279"/>
        <source>The contact name is invalid!</source>
        <translation>Ungültiger Name!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="282"/>
        <source>The contact number is invalid!</source>
        <translation>Ungültige Nummer!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="289"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="141"/>
        <source>The contact has already existed!</source>
        <translation>Kontakt existiert bereits!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="296"/>
        <source>The contact group is invalid!</source>
        <translation>Ungültige Gruppe!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="304"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="31"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="132"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>Höchstens
300 Kontakte!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="396"/>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="74"/>
        <location filename="../dlgGroupManager.cpp" line="75"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="76"/>
        <location filename="../dlgGroupManager.cpp" line="77"/>
        <source>Group Ring</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="82"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="58"/>
        <source>Group Manager</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="88"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="55"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="78"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="51"/>
        <source>The max number should &lt;= 20!</source>
        <translation>Höchstens 20 Gruppen!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="102"/>
        <source>The group name is invalid!</source>
        <translation>Ungültiger Gruppenname!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="109"/>
        <source>The group has already existed!</source>
        <translation>Gruppe existiert bereits!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="176"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>Diese Gruppe kann nicht gelöscht werden! </translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="181"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="56"/>
        <source>Delete </source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="328"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="44"/>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="46"/>
        <source>Voice Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="62"/>
        <location filename="../softkeys.h" line="58"/>
        <source>PSTN Call</source>
        <translation>Festnetz</translation>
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
        <translation>Konto</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="49"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="57"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="81"/>
        <source>Clear all contacts?</source>
        <translation>Alle Kontakte löschen?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="65"/>
        <source>Empty file!</source>
        <translation>Leere Datei!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="66"/>
        <source>Ill-formed XML file!</source>
        <translation>Fehlerhafte XML-Datei!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="67"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>XML-Datei über 200 KB!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="68"/>
        <source>Loading failed!</source>
        <translation>Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="69"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="95"/>
        <source>Invalid URL!</source>
        <translation>Ungültige URL!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="63"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="232"/>
        <source>More than 200 entries</source>
        <translation>Mehr als 200 Einträge</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="103"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 nicht gefunden!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="199"/>
        <source>Hot Key</source>
        <translation>Schnelltasten</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="225"/>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="112"/>
        <source>The contact number is null!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="108"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="112"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="39"/>
        <location filename="../sim/SimHomeScreen.cpp" line="46"/>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="61"/>
        <source>No calls yet</source>
        <translation>Noch keine Anrufe</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="68"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="121"/>
        <location filename="../sim/SimCallScreen.cpp" line="123"/>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="124"/>
        <location filename="../sim/SimCallScreen.cpp" line="151"/>
        <location filename="../sim/SimLook.cpp" line="63"/>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="125"/>
        <source>Ringing...</source>
        <translation>Klingelt...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="126"/>
        <source>Calling...</source>
        <translation>Wählt...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="135"/>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="138"/>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="139"/>
        <source>End Call</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="163"/>
        <source>Missed: %1</source>
        <translation>Verpasst: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="166"/>
        <source>Not answered: %1</source>
        <translation>Keine Antwort: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="189"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="35"/>
        <source>Desk phone</source>
        <translation>Tischtelefon</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="44"/>
        <location filename="../sim/SimHomeScreen.cpp" line="68"/>
        <source>Phone Book</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="45"/>
        <source>Remote Phone Book</source>
        <translation>Online-Telefonbuch</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="58"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Pfeile und Enter wählen; F1 bis F4 sind die Softkeys darunter.
F5 Online-Telefonbuch, F7 ein eingehender Anruf, F8 die Anrufliste.</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="70"/>
        <source>Remote</source>
        <translation>Online</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="72"/>
        <source>History</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="105"/>
        <source>No account registered</source>
        <translation>Kein Konto angemeldet</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="50"/>
        <source>default account</source>
        <translation>Standardkonto</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="51"/>
        <source>account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="36"/>
        <source>Default Ring</source>
        <translation>Standardton</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Friend</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="18"/>
        <source>Colleague</source>
        <translation>Kollegen</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="66"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.ui" line="71"/>
        <source>Group Ring</source>
        <translation>Klingelton</translation>
    </message>
</context>
</TS>
