<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+46"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+426"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+427"/>
        <location filename="../dlgGroupManager.cpp" line="+89"/>
        <source>IME</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+429"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+57"/>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../sim/SimCallHistory.cpp" line="+1"/>
        <source>Dial Fail!</source>
        <translation>Wählen fehlgeschlagen!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="-397"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office Number</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family Number</source>
        <translation>Privat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Number</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ring</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Gruppe</translation>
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
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="-107"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="+18"/>
        <location filename="../messageboxes.cpp" line="-5"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-4"/>
        <location line="+2"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+133"/>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>The contact name is invalid!</source>
        <translation>Ungültiger Name!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact number is invalid!</source>
        <translation>Ungültige Nummer!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+1"/>
        <source>The contact has already existed!</source>
        <translation>Kontakt existiert bereits!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact group is invalid!</source>
        <translation>Ungültige Gruppe!</translation>
    </message>
    <message>
        <location filename="../messageboxes.cpp" line="+6"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>Höchstens
300 Kontakte!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+101"/>
        <source>New Contact</source>
        <translation>Neuer Kontakt</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="-20"/>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Group Ring</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+2"/>
        <source>Group Manager</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="-3"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-26"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-58"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="+30"/>
        <source>The max number should &lt;= 20!</source>
        <translation>Höchstens 20 Gruppen!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The group name is invalid!</source>
        <translation>Ungültiger Gruppenname!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The group has already existed!</source>
        <translation>Gruppe existiert bereits!</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>Diese Gruppe kann nicht gelöscht werden! </translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="+52"/>
        <source>Delete </source>
        <translation>Löschen: </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="+6"/>
        <location line="+14"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location filename="../softkeys.cpp" line="-3"/>
        <location filename="../softkeys.h" line="-4"/>
        <source>Video Call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+2"/>
        <source>Voice Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+12"/>
        <source>PSTN Call</source>
        <translation>Festnetz</translation>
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
        <translation>Konto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="+22"/>
        <source>Clear all contacts?</source>
        <translation>Alle Kontakte löschen?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-2"/>
        <source>Empty file!</source>
        <translation>Leere Datei!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ill-formed XML file!</source>
        <translation>Fehlerhafte XML-Datei!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>XML-Datei über 200 KB!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failed!</source>
        <translation>Laden fehlgeschlagen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+0"/>
        <source>Invalid URL!</source>
        <translation>Ungültige URL!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="+189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-80"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-15"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>More than 200 entries</source>
        <translation>Mehr als 200 Einträge</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-24"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 nicht gefunden!</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot Key</source>
        <translation>Schnelltasten</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+109"/>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+88"/>
        <source>The contact number is null!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="+108"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="-31"/>
        <location filename="../sim/SimHomeScreen.cpp" line="+46"/>
        <source>Call History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No calls yet</source>
        <translation>Noch keine Anrufe</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="+121"/>
        <location line="+2"/>
        <source>Incoming Call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <location filename="../sim/SimLook.cpp" line="+63"/>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Ringing...</source>
        <translation>Klingelt...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling...</source>
        <translation>Wählt...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Call</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Missed: %1</source>
        <translation>Verpasst: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not answered: %1</source>
        <translation>Keine Antwort: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="-11"/>
        <source>Desk phone</source>
        <translation>Tischtelefon</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+24"/>
        <source>Phone Book</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Remote Phone Book</source>
        <translation>Online-Telefonbuch</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Pfeile und Enter wählen; F1 bis F4 sind die Softkeys darunter.
F5 Online-Telefonbuch, F7 ein eingehender Anruf, F8 die Anrufliste.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remote</source>
        <translation>Online</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No account registered</source>
        <translation>Kein Konto angemeldet</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="-13"/>
        <source>default account</source>
        <translation>Standardkonto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account %1</source>
        <translation>Konto %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice call</source>
        <translation>Sprachanruf</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSTN call</source>
        <translation>Festnetzanruf</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="+36"/>
        <source>Default Ring</source>
        <translation>Standardton</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="+17"/>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friend</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colleague</source>
        <translation>Kollegen</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="+66"/>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Group Ring</source>
        <translation>Klingelton</translation>
    </message>
</context>
</TS>
