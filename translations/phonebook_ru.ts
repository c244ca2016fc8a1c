<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+46"/>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+426"/>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+427"/>
        <location filename="../dlgGroupManager.cpp" line="+89"/>
        <source>IME</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+429"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+57"/>
        <source>Delete</source>
        <translation>Удалить</translation>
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
        <translation>Ошибка</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../sim/SimCallHistory.cpp" line="+1"/>
        <source>Dial Fail!</source>
        <translation>Не удалось позвонить!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="-397"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office Number</source>
        <translation>Рабочий</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family Number</source>
        <translation>Домашний</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Number</source>
        <translation>Мобильный</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ring</source>
        <translation>Мелодия</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>Группа</translation>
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
        <translation>Назад</translation>
    </message>
    <message>
        <location line="-107"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="+18"/>
        <location filename="../messageboxes.cpp" line="-5"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-4"/>
        <location line="+2"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+133"/>
        <source>Note</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>The contact name is invalid!</source>
        <translation>Неверное имя!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact number is invalid!</source>
        <translation>Неверный номер!</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+1"/>
        <source>The contact has already existed!</source>
        <translation>Контакт уже существует!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact group is invalid!</source>
        <translation>Неверная группа!</translation>
    </message>
    <message>
        <location filename="../messageboxes.cpp" line="+6"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>Не более
300 контактов!</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+101"/>
        <source>New Contact</source>
        <translation>Новый контакт</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="-20"/>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Group Ring</source>
        <translation>Мелодия</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+2"/>
        <source>Group Manager</source>
        <translation>Группы</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="-3"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-26"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-58"/>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="+30"/>
        <source>The max number should &lt;= 20!</source>
        <translation>Не более 20 групп!</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The group name is invalid!</source>
        <translation>Неверное имя группы!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The group has already existed!</source>
        <translation>Группа уже существует!</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>Эту группу нельзя удалить! </translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="+52"/>
        <source>Delete </source>
        <translation>Удалить </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="+6"/>
        <location line="+14"/>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <location filename="../softkeys.cpp" line="-3"/>
        <location filename="../softkeys.h" line="-4"/>
        <source>Video Call</source>
        <translation>Видеовызов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+2"/>
        <source>Voice Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+12"/>
        <source>PSTN Call</source>
        <translation>Городской</translation>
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
        <translation>Аккаунт</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>Опции</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="+22"/>
        <source>Clear all contacts?</source>
        <translation>Удалить все контакты?</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-2"/>
        <source>Empty file!</source>
        <translation>Пустой файл!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ill-formed XML file!</source>
        <translation>Ошибка формата XML!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>Файл XML больше 200 КБ!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failed!</source>
        <translation>Ошибка загрузки!</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+0"/>
        <source>Invalid URL!</source>
        <translation>Неверный URL!</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="+189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-80"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-15"/>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>More than 200 entries</source>
        <translation>Более 200 записей</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-24"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 не найден!</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot Key</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+109"/>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+88"/>
        <source>The contact number is null!</source>
        <translation>Нет номера!</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="+108"/>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="-31"/>
        <location filename="../sim/SimHomeScreen.cpp" line="+46"/>
        <source>Call History</source>
        <translation>Журнал вызовов</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No calls yet</source>
        <translation>Вызовов нет</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dial</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="+121"/>
        <location line="+2"/>
        <source>Incoming Call</source>
        <translation>Входящий вызов</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <location filename="../sim/SimLook.cpp" line="+63"/>
        <source>Call</source>
        <translation>Вызов</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Ringing...</source>
        <translation>Звонок...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling...</source>
        <translation>Вызов...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Call</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Missed: %1</source>
        <translation>Пропущен: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not answered: %1</source>
        <translation>Нет ответа: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected</source>
        <translation>Соединено</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="-11"/>
        <source>Desk phone</source>
        <translation>Настольный телефон</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+24"/>
        <source>Phone Book</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Remote Phone Book</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>Стрелки и Enter — выбор; F1–F4 — программные клавиши внизу.
F5 — справочник, F7 — входящий вызов, F8 — журнал вызовов.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remote</source>
        <translation>Справочник</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No account registered</source>
        <translation>Нет зарегистрированного аккаунта</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="-13"/>
        <source>default account</source>
        <translation>аккаунт по умолчанию</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account %1</source>
        <translation>аккаунт %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice call</source>
        <translation>Голосовой вызов</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video call</source>
        <translation>Видеовызов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSTN call</source>
        <translation>Городской вызов</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="+36"/>
        <source>Default Ring</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="+17"/>
        <source>Family</source>
        <translation>Семья</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friend</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colleague</source>
        <translation>Коллеги</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="+66"/>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Group Ring</source>
        <translation>Мелодия</translation>
    </message>
</context>
</TS>
