<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="46"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="463"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="47"/>
        <location filename="../dlgContactEditor.cpp" line="464"/>
        <location filename="../dlgGroupManager.cpp" line="90"/>
        <source>IME</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="48"/>
        <location filename="../dlgContactEditor.cpp" line="467"/>
        <location filename="../dlgGroupManager.cpp" line="92"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="56"/>
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="74"/>
        <location filename="../dlgPhoneBookDial.cpp" line="97"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="121"/>
        <location filename="../sim/SimCallHistory.cpp" line="135"/>
        <source>Dial Fail!</source>
        <translation>Не удалось позвонить!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="132"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="133"/>
        <source>Office Number</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="134"/>
        <source>Family Number</source>
        <translation>Домашний</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="135"/>
        <source>Mobile Number</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="136"/>
        <source>Ring</source>
        <translation>Мелодия</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="137"/>
        <source>Group</source>
        <translation>Группа</translation>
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
        <translation>Назад</translation>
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
        <translation>Внимание</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="279"/>
        <source>The contact name is invalid!</source>
        <translation>Неверное имя!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="282"/>
        <source>The contact number is invalid!</source>
        <translation>Неверный номер!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="289"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="141"/>
        <source>The contact has already existed!</source>
        <translation>Контакт уже существует!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="296"/>
        <source>The contact group is invalid!</source>
        <translation>Неверная группа!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="304"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="31"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="132"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>Не более
300 контактов!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="396"/>
        <source>New Contact</source>
        <translation>Новый контакт</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="74"/>
        <location filename="../dlgGroupManager.cpp" line="75"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="76"/>
        <location filename="../dlgGroupManager.cpp" line="77"/>
        <source>Group Ring</source>
        <translation>Мелодия</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="82"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="58"/>
        <source>Group Manager</source>
        <translation>Группы</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="88"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="55"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="78"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="51"/>
        <source>The max number should &lt;= 20!</source>
        <translation>Не более 20 групп!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="102"/>
        <source>The group name is invalid!</source>
        <translation>Неверное имя группы!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="109"/>
        <source>The group has already existed!</source>
        <translation>Группа уже существует!</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="176"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>Эту группу нельзя удалить! </translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="181"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="56"/>
        <source>Delete </source>
        <translation>Удалить </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="328"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="44"/>
        <source>Video Call</source>
        <translation>Видеовызов</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="61"/>
        <location filename="../softkeys.h" line="46"/>
        <source>Voice Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="62"/>
        <location filename="../softkeys.h" line="58"/>
        <source>PSTN Call</source>
        <translation>Городской</translation>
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
        <translation>Аккаунт</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="49"/>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookKeys.cpp" line="57"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="81"/>
        <source>Clear all contacts?</source>
        <translation>Удалить все контакты?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="65"/>
        <source>Empty file!</source>
        <translation>Пустой файл!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="66"/>
        <source>Ill-formed XML file!</source>
        <translation>Ошибка формата XML!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="67"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>Файл XML больше 200 КБ!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="68"/>
        <source>Loading failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="69"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="95"/>
        <source>Invalid URL!</source>
        <translation>Неверный URL!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="63"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="232"/>
        <source>More than 200 entries</source>
        <translation>Более 200 записей</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="103"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 не найден!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="199"/>
        <source>Hot Key</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="225"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="112"/>
        <source>The contact number is null!</source>
        <translation>Нет номера!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="108"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="112"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="39"/>
        <location filename="../sim/SimHomeScreen.cpp" line="46"/>
        <source>Call History</source>
        <translation>Журнал вызовов</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="61"/>
        <source>No calls yet</source>
        <translation>Вызовов нет</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="68"/>
        <source>Dial</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="121"/>
        <location filename="../sim/SimCallScreen.cpp" line="123"/>
        <source>Incoming Call</source>
        <translation>Входящий вызов</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="124"/>
        <location filename="../sim/SimCallScreen.cpp" line="151"/>
        <location filename="../sim/SimLook.cpp" line="63"/>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="125"/>
        <source>Ringing...</source>
        <translation>Звонок...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="126"/>
        <source>Calling...</source>
        <translation>Вызов...</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="135"/>
        <source>Answer</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="138"/>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="139"/>
        <source>End Call</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="163"/>
        <source>Missed: %1</source>
        <translation>Пропущен: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="166"/>
        <source>Not answered: %1</source>
        <translation>Нет ответа: %1</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="189"/>
        <source>Connected</source>
        <translation>Соединено</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="35"/>
        <source>Desk phone</source>
        <translation>Настольный телефон</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="44"/>
        <location filename="../sim/SimHomeScreen.cpp" line="68"/>
        <source>Phone Book</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="45"/>
        <source>Remote Phone Book</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="58"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Стрелки и Enter — выбор; F1–F4 — программные клавиши внизу.
F5 — справочник, F7 — входящий вызов, F8 — журнал вызовов.</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="70"/>
        <source>Remote</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="72"/>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="105"/>
        <source>No account registered</source>
        <translation>Нет зарегистрированного аккаунта</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="50"/>
        <source>default account</source>
        <translation>аккаунт по умолчанию</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="51"/>
        <source>account %1</source>
        <translation>аккаунт %1</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="36"/>
        <source>Default Ring</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Family</source>
        <translation>Семья</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="17"/>
        <source>Friend</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="18"/>
        <source>Colleague</source>
        <translation>Коллеги</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="66"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.ui" line="71"/>
        <source>Group Ring</source>
        <translation>Мелодия</translation>
    </message>
</context>
</TS>
