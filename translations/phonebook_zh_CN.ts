<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PhoneBook</name>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+46"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+426"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+427"/>
        <location filename="../dlgGroupManager.cpp" line="+89"/>
        <source>IME</source>
        <translation>输入法</translation>
    </message>
    <message>
        <location line="-426"/>
        <location line="+429"/>
        <location filename="../dlgGroupManager.cpp" line="+2"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+57"/>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../sim/SimCallHistory.cpp" line="+1"/>
        <source>Dial Fail!</source>
        <translation>拨号失败！</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="-397"/>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office Number</source>
        <translation>办公电话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Family Number</source>
        <translation>家庭电话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mobile Number</source>
        <translation>手机</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ring</source>
        <translation>铃声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group</source>
        <translation>群组</translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <location line="-107"/>
        <location filename="../dlgGroupManagerEdit.cpp" line="+18"/>
        <location filename="../messageboxes.cpp" line="-5"/>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-4"/>
        <location line="+2"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+133"/>
        <source>Note</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+228"/>
        <source>The contact name is invalid!</source>
        <translation>联系人姓名无效！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The contact number is invalid!</source>
        <translation>联系人号码无效！</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="+1"/>
        <source>The contact has already existed!</source>
        <translation>联系人已存在！</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The contact group is invalid!</source>
        <translation>联系人群组无效！</translation>
    </message>
    <message>
        <location filename="../messageboxes.cpp" line="+6"/>
        <source>The number of contact should
 &lt;= 300!</source>
        <translation>联系人数量
不能超过300！</translation>
    </message>
    <message>
        <location filename="../dlgContactEditor.cpp" line="+101"/>
        <source>New Contact</source>
        <translation>新建联系人</translation>
    </message>
    <message>
        <location filename="../dlgGroupManager.cpp" line="-20"/>
        <location line="+1"/>
        <source>Group Name</source>
        <translation>群组名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Group Ring</source>
        <translation>群组铃声</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="+2"/>
        <source>Group Manager</source>
        <translation>群组管理</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../dlgPhoneBookKeys.cpp" line="-3"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-26"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-58"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location filename="../dlgGroupManagerEdit.cpp" line="+30"/>
        <source>The max number should &lt;= 20!</source>
        <translation>群组数量不能超过20！</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>The group name is invalid!</source>
        <translation>群组名称无效！</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The group has already existed!</source>
        <translation>群组已存在！</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>This group can&apos;t be deleted! </source>
        <translation>该群组不能删除！</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../dlgPhoneBookOptions.cpp" line="+52"/>
        <source>Delete </source>
        <translation>删除 </translation>
    </message>
    <message>
        <location filename="../dlgPhoneBook.cpp" line="+6"/>
        <location line="+14"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../softkeys.cpp" line="-3"/>
        <location filename="../softkeys.h" line="-4"/>
        <source>Video Call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+2"/>
        <source>Voice Call</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../softkeys.h" line="+12"/>
        <source>PSTN Call</source>
        <translation>PSTN呼叫</translation>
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
        <translation>账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Clear</source>
        <translation>清空</translation>
    </message>
    <message>
        <location filename="../dlgPhoneBookOptions.cpp" line="+22"/>
        <source>Clear all contacts?</source>
        <translation>清空所有联系人？</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dataRemoteContact.cpp" line="-2"/>
        <source>Empty file!</source>
        <translation>文件为空！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ill-formed XML file!</source>
        <translation>XML文件格式错误！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The XML file must &lt; 200K!</source>
        <translation>XML文件必须小于200K！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loading failed!</source>
        <translation>加载失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookPages.cpp" line="+0"/>
        <source>Invalid URL!</source>
        <translation>无效的URL！</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/directoryPage.cpp" line="+189"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-80"/>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookSearch.cpp" line="-15"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>More than 200 entries</source>
        <translation>超过200条记录</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBook.cpp" line="-24"/>
        <source>%1 doesn&apos;t exist!</source>
        <translation>%1 不存在！</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Hot Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <location line="-83"/>
        <location line="+109"/>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <location filename="../modRemotePhoneBook/dlgRemotePhoneBookDial.cpp" line="+88"/>
        <source>The contact number is null!</source>
        <translation>联系人号码为空！</translation>
    </message>
    <message>
        <location filename="../desktophost/xMessageBox.cpp" line="+108"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../sim/SimCallHistory.cpp" line="-31"/>
        <location filename="../sim/SimHomeScreen.cpp" line="+46"/>
        <source>Call History</source>
        <translation>通话记录</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No calls yet</source>
        <translation>暂无通话</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Dial</source>
        <translation>拨号</translation>
    </message>
    <message>
        <location filename="../sim/SimCallScreen.cpp" line="+121"/>
        <location line="+2"/>
        <source>Incoming Call</source>
        <translation>来电</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+27"/>
        <location filename="../sim/SimLook.cpp" line="+63"/>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Ringing...</source>
        <translation>振铃中...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calling...</source>
        <translation>正在呼叫...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Answer</source>
        <translation>接听</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reject</source>
        <translation>拒接</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Call</source>
        <translation>挂断</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Missed: %1</source>
        <translation>未接：%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Not answered: %1</source>
        <translation>无应答：%1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Connected</source>
        <translation>已接通</translation>
    </message>
    <message>
        <location filename="../sim/SimHomeScreen.cpp" line="-11"/>
        <source>Desk phone</source>
        <translation>桌面电话</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+24"/>
        <source>Phone Book</source>
        <translation>电话簿</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Remote Phone Book</source>
        <translation>远程电话簿</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Arrows and Enter choose; F1 to F4 are the soft keys below.
F5 remote phone book, F7 an incoming call, F8 the call history.</source>
        <translation>方向键和回车键选择；F1 至 F4 为下方软键。
F5 远程电话簿，F7 模拟来电，F8 通话记录。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Remote</source>
        <translation>远程</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>History</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>No account registered</source>
        <translation>未注册账号</translation>
    </message>
    <message>
        <location filename="../sim/SimLook.cpp" line="-13"/>
        <source>default account</source>
        <translation>默认账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>account %1</source>
        <translation>账号 %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Voice call</source>
        <translation>语音通话</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video call</source>
        <translation>视频通话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PSTN call</source>
        <translation>固话通话</translation>
    </message>
    <message>
        <location filename="../ringlist.cpp" line="+36"/>
        <source>Default Ring</source>
        <translation>默认铃声</translation>
    </message>
    <message>
        <location filename="../desktophost/contactmodel.cpp" line="+17"/>
        <source>Family</source>
        <translation>家人</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friend</source>
        <translation>朋友</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colleague</source>
        <translation>同事</translation>
    </message>
</context>
<context>
    <name>dlgGroupManager</name>
    <message>
        <location filename="../dlgGroupManager.ui" line="+66"/>
        <source>Group Name</source>
        <translation>群组名称</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Group Ring</source>
        <translation>群组铃声</translation>
    </message>
</context>
</TS>
