<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+46"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+426"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+427"/>
        <location filename="../dlgGroupManager.cpp" line="+89"/>
        <source>IME</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+429"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+57"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../sim/SimCallHistory.cpp" line="+1"/>
        <source>Dial Fail!</source>
        <translation>Échec de l&apos;appel !</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="-397"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office Number</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family Number</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Number</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ring</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Groupe</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <location line="-107"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="+18"/>
        <location filename="../messageboxes.cpp" line="-5"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-4"/>
        <location line="+2"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+133"/>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>The contact name is invalid!</source>
        <translation>Nom non valide !</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact number is invalid!</source>
        <translation>Numéro non valide !</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+1"/>
        <source>The contact has already existed!</source>
        <translation>Ce contact existe déjà !</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact group is invalid!</source>
        <translation>Groupe non valide !</translation>
    </message>
    <message>
        <location filename="../messageboxes.cpp" line="+6"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>300 contacts
au maximum !</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+101"/>
        <source>New Contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="-20"/>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Group Ring</source>
        <translation>Sonnerie</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+2"/>
        <source>Group Manager</source>
        <translation>Groupes</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="-3"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-26"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-58"/>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="+30"/>
        <source>The max number should &lt;= 20!</source>
        <translation>20 groupes au maximum !</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The group name is invalid!</source>
        <translation>Nom de groupe non valide !</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The group has already existed!</source>
        <translation>Ce groupe existe déjà !</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>Ce groupe ne peut pas être supprimé ! </translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="+52"/>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="+6"/>
        <location line="+14"/>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <location filename="../softkeys.cpp" line="-3"/>
        <location filename="../softkeys.h" line="-4"/>
        <source>Video Call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+2"/>
        <source>Voice Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+12"/>
        <source>PSTN Call</source>
        <translation>Ligne fixe</translation>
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
        <translation>Compte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="+22"/>
        <source>Clear all contacts?</source>
        <translation>Supprimer tous les contacts ?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-2"/>
        <source>Empty file!</source>
        <translation>Fichier vide !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ill-formed XML file!</source>
        <translation>Fichier XML mal formé !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>Fichier XML de plus de 200 Ko !</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failed!</source>
        <translation>Échec du chargement !</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+0"/>
        <source>Invalid URL!</source>
        <translation>URL non valide !</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="+189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-80"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-15"/>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>More than 200 entries</source>
        <translation>Plus de 200 entrées</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-24"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 introuvable !</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot Key</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+109"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+88"/>
        <source>The contact number is null!</source>
        <translation>Aucun numéro !</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="+108"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="-31"/>
        <location filename="../sim/SimHomeScreen.cpp" line="+46"/>
        <source>Call History</source>
        <translation>Journal d&apos;appels</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No calls yet</source>
        <translation>Aucun appel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dial</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="+121"/>
        <location line="+2"/>
        <source>Incoming Call</source>
        <translation>Appel entrant</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <location filename="../sim/SimLook.cpp" line="+63"/>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Ringing...</source>
        <translation>Sonnerie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling...</source>
        <translation>Appel en cours...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Call</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Missed: %1</source>
        <translation>Manqué : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not answered: %1</source>
        <translation>Sans réponse : %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="-11"/>
        <source>Desk phone</source>
        <translation>Téléphone de bureau</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+24"/>
        <source>Phone Book</source>
        <translation>Répertoire</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Remote Phone Book</source>
        <translation>Annuaire distant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Flèches et Entrée pour choisir ; F1 à F4 sont les touches du bas.
F5 annuaire distant, F7 un appel entrant, F8 le journal d&apos;appels.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remote</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No account registered</source>
        <translation>Aucun compte enregistré</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="-13"/>
        <source>default account</source>
        <translation>compte par défaut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account %1</source>
        <translation>compte %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice call</source>
        <translation>Appel vocal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video call</source>
        <translation>Appel vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSTN call</source>
        <translation>Appel fixe</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="+36"/>
        <source>Default Ring</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="+17"/>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friend</source>
        <translation>Amis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colleague</source>
        <translation>Collègues</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="+66"/>
        <source>Group Name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Group Ring</source>
        <translation>Sonnerie</translation>
    </message>
</context>
</TS>
