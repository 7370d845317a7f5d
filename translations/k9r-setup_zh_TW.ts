<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>K9rSetup</name>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Compare with File...</source>
        <translation>與檔案比較...</translation>
    </message>
    <message>
        <source>Compare with Unit</source>
        <translation>與遙控器比較</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近開啟的檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>not stored in the unit</source>
        <translation>遙控器不儲存此項</translation>
    </message>
    <message>
        <source>The unit&apos;s settings hold no auto-off EMS choice: reading shows none and writing sends none.</source>
        <translation>遙控器的設定資料中沒有自動關機 EMS 的選項：讀取時不會顯示，寫入時也不會送出。</translation>
    </message>
    <message>
        <source>The unit keeps every key&apos;s delay at 0.3 s: this list shows it and offers no choice.</source>
        <translation>遙控器每個按鍵的延遲固定為 0.3 秒：此清單僅顯示，無法選擇。</translation>
    </message>
    <message>
        <source>The unit&apos;s settings hold no battery times: this list offers no choice.</source>
        <translation>遙控器的設定資料中沒有電池次數：此清單無法選擇。</translation>
    </message>
    <message>
        <source>The unit&apos;s settings hold no checksum choice: this list offers no choice.</source>
        <translation>遙控器的設定資料中沒有校驗和的選項：此清單無法選擇。</translation>
    </message>
    <message>
        <source>No serial port %1</source>
        <translation>找不到通訊埠 %1</translation>
    </message>
    <message>
        <source>No permission for %1: join the group %2</source>
        <translation>無權開啟 %1：請加入群組 %2</translation>
    </message>
    <message>
        <source>No permission for %1: it belongs to %2 (group %3)</source>
        <translation>無權開啟 %1：屬於 %2（群組 %3）</translation>
    </message>
    <message>
        <source>No permission for %1</source>
        <translation>無權開啟 %1</translation>
    </message>
    <message>
        <source>%1 is in use by another program</source>
        <translation>%1 正被其他程式使用</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <translation>%1 正被 %2 使用</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>The unit refused every known password</source>
        <translation>遙控器拒絕所有已知密碼</translation>
    </message>
    <message>
        <source>the unit refused every known password</source>
        <translation>遙控器拒絕所有已知密碼</translation>
    </message>
    <message>
        <source>No unit answered on %1</source>
        <translation>%1 上沒有遙控器回應</translation>
    </message>
    <message>
        <source>Connected to unit %1</source>
        <translation>已連線至遙控器 %1</translation>
    </message>
    <message>
        <source>Connected to the unit</source>
        <translation>已連線至遙控器</translation>
    </message>
    <message>
        <source>%1 (loader %2)</source>
        <translation>%1（載入程式 %2）</translation>
    </message>
    <message>
        <source>Wrote the setup into unit %1</source>
        <translation>已將設定資料寫入遙控器 %1</translation>
    </message>
    <message>
        <source>Wrote the setup into the unit</source>
        <translation>已將設定資料寫入遙控器</translation>
    </message>
    <message>
        <source>Read unit %1</source>
        <translation>已讀取遙控器 %1</translation>
    </message>
    <message>
        <source>Read the unit</source>
        <translation>已讀取遙控器</translation>
    </message>
    <message>
        <source>Write cancelled: nothing was changed</source>
        <translation>已取消寫入：未變更任何資料</translation>
    </message>
    <message>
        <source>Write failed</source>
        <translation>寫入失敗</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>讀取失敗</translation>
    </message>
    <message>
        <source>Write failed: %1</source>
        <translation>寫入失敗：%1</translation>
    </message>
    <message>
        <source>Read failed: %1</source>
        <translation>讀取失敗：%1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>No setup file</source>
        <translation>無設定檔</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已儲存 %1</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <translation>已開啟 %1</translation>
    </message>
    <message>
        <source>New setup: every setting at its default</source>
        <translation>新增設定：所有設定皆為預設值</translation>
    </message>
    <message>
        <source>DEMO UNIT</source>
        <translation>示範機</translation>
    </message>
    <message>
        <source>There is no serial port %1. Is the adapter plugged in, and is this its name?</source>
        <translation>找不到通訊埠 %1。轉接器是否已插上？名稱是否正確？</translation>
    </message>
    <message>
        <source>You may not open %1.</source>
        <translation>您沒有開啟 %1 的權限。</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the group %2. Add yourself to that group with
    sudo usermod -aG %2 $USER
then log out and log in again: the new group counts from the next login.</source>
        <translation>您沒有開啟 %1 的權限：它屬於群組 %2。請以下列指令將自己加入該群組：
    sudo usermod -aG %2 $USER
然後登出再重新登入：新群組從下次登入起才生效。</translation>
    </message>
    <message>
        <source>You may not open %1: it belongs to the user %2 and the group %3, which is no group for serial port users. Ask %2 to let you use it, or have an administrator give it to the group dialout with a udev rule, for example this line in /etc/udev/rules.d/70-k9r-serial.rules:
    SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;</source>
        <translation>您沒有開啟 %1 的權限：它屬於使用者 %2 與群組 %3，而該群組並非序列埠使用者的群組。請 %2 讓您使用，或請系統管理員以 udev 規則將它交給群組 dialout，例如在 /etc/udev/rules.d/70-k9r-serial.rules 中加入這一行：
    SUBSYSTEM==&quot;tty&quot;, KERNEL==&quot;%4&quot;, GROUP=&quot;dialout&quot;, MODE=&quot;0660&quot;</translation>
    </message>
    <message>
        <source>%1 is in use by %2. Close that program, or choose another port.</source>
        <translation>%1 正被 %2 使用。請關閉該程式，或選擇其他通訊埠。</translation>
    </message>
    <message>
        <source>%1 is in use by another program. Close that program, or choose another port.</source>
        <translation>%1 正被其他程式使用。請關閉該程式，或選擇其他通訊埠。</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Key Delay</source>
        <translation>按鍵延遲</translation>
    </message>
    <message>
        <source>Battery Times</source>
        <translation>電池使用時間</translation>
    </message>
    <message>
        <source>Rx Auto-Off</source>
        <translation>接收器自動關機</translation>
    </message>
    <message>
        <source>Auto-Off EMS</source>
        <translation>自動關機緊急停止</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>連續</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>made-up values of the demo unit</source>
        <translation>示範機的虛構數值</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>East</source>
        <translation>東</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source> K9R Message</source>
        <translation> K9R 訊息</translation>
    </message>
    <message>
        <source>K-9R Message</source>
        <translation>K-9R 訊息</translation>
    </message>
    <message>
        <source>MORU5-T Message</source>
        <translation>MORU5-T 訊息</translation>
    </message>
    <message>
        <source> K9R-4P Message</source>
        <translation> K9R-4P 訊息</translation>
    </message>
    <message>
        <source>Which port is the unit connected to?</source>
        <translation>遙控器連接在哪一個通訊埠？</translation>
    </message>
    <message>
        <source>Advanced mode opens the special functions and the memory tables, where every byte of the unit&apos;s settings can be changed by hand. A wrong byte can make the unit behave in ways its operator does not expect.

Switch advanced mode on?</source>
        <translation>進階模式會開啟特殊功能與記憶體表，可以手動修改遙控器設定的每一個位元組。錯誤的位元組可能使遙控器做出操作人員意料之外的動作。

要開啟進階模式嗎？</translation>
    </message>
    <message>
        <source>No backups are kept yet in %1.</source>
        <translation>%1 中尚未保存任何備份。</translation>
    </message>
    <message>
        <source>This run keeps no backups.</source>
        <translation>本次執行不保存備份。</translation>
    </message>
    <message>
        <source>before a write</source>
        <translation>寫入前</translation>
    </message>
    <message>
        <source>read</source>
        <translation>讀取</translation>
    </message>
    <message>
        <source>Load which backup? Newest first.</source>
        <translation>要開啟哪一個備份？最新的排在最前。</translation>
    </message>
    <message>
        <source>Load which backup? Newest first, unit %1&apos;s before others.</source>
        <translation>要開啟哪一個備份？最新的排在最前，遙控器 %1 的備份排在其他備份之前。</translation>
    </message>
    <message>
        <source>The setup has changed since it was last read, loaded or saved.

Save the changes first?</source>
        <translation>設定資料在上次讀取、開啟或儲存之後已有變更。

要先儲存變更嗎？</translation>
    </message>
    <message>
        <source>This unit&apos;s serial number %1 does not begin with 24: it is not a unit this program sets up.
Its settings were not taken into the editor, which still shows what it showed before.</source>
        <translation>此遙控器的序號 %1 不是以 24 開頭：不是本程式可設定的遙控器。
其設定資料未載入編輯畫面，畫面仍顯示先前的內容。</translation>
    </message>
    <message>
        <source>This unit&apos;s ID code %1 is of no known type (a known ID code begins with 24 or 00).</source>
        <translation>此遙控器的 ID碼 %1 不屬於任何已知類型（已知的 ID碼以 24 或 00 開頭）。</translation>
    </message>
    <message>
        <source>The ID code %1 is of no known type (a known ID code begins with 24 or 00).</source>
        <translation>ID碼 %1 不屬於任何已知類型（已知的 ID碼以 24 或 00 開頭）。</translation>
    </message>
    <message>
        <source>This unit&apos;s ID code cannot be read: its cells %1 hold no valid digits.</source>
        <translation>無法讀取此遙控器的 ID碼：記憶體 %1 中沒有有效的數字。</translation>
    </message>
    <message>
        <source>The ID code cannot be read: its cells %1 hold no valid digits.</source>
        <translation>無法讀取 ID碼：記憶體 %1 中沒有有效的數字。</translation>
    </message>
    <message>
        <source>The settings were not taken into the editor, which still shows what it showed before.</source>
        <translation>設定資料未載入編輯畫面，畫面仍顯示先前的內容。</translation>
    </message>
    <message>
        <source>The unit&apos;s settings block is still erased after the default settings were written into it: the repair did not succeed.
Check the connection and the unit, then read it again.</source>
        <translation>寫入預設設定後，遙控器的設定資料區仍是清除狀態：修復沒有成功。
請檢查連接狀態與遙控器，然後重新讀取。</translation>
    </message>
    <message>
        <source>Nothing was written: the settings block of unit %1 stays erased. Its settings are kept in
%2
Read the unit again to write them back.</source>
        <translation>未寫入任何資料：遙控器 %1 的設定資料區仍是清除狀態。其設定資料保存在
%2
請重新讀取遙控器，以寫回這些設定。</translation>
    </message>
    <message>
        <source>The settings of unit %1 were written back from
%2</source>
        <translation>遙控器 %1 的設定資料已從下列檔案寫回：
%2</translation>
    </message>
    <message>
        <source>The settings block of unit %1 is erased. Its own settings are kept in
%2

Write them back into the unit?</source>
        <translation>遙控器 %1 的設定資料區已被清除。其原有的設定資料保存在
%2

要將這些設定寫回遙控器嗎？</translation>
    </message>
    <message>
        <source>Write the default settings of the unit&apos;s model into unit %1 instead?
Cancel leaves the unit erased; its own settings stay in the backup.</source>
        <translation>改為將該機型的預設設定寫入遙控器 %1 嗎？
按「取消」則遙控器維持清除狀態，原有的設定仍保存在備份中。</translation>
    </message>
    <message>
        <source>The settings read from unit %1 could not be kept as a backup in %2. Save them with File &gt; Save before writing the unit.</source>
        <translation>從遙控器 %1 讀取的設定資料無法備份到 %2。寫入遙控器之前，請先以「檔案 &gt; 儲存」保存。</translation>
    </message>
    <message>
        <source>The settings unit %1 held before this write are kept in
%2
Load that file and write it to put them back.</source>
        <translation>遙控器 %1 在本次寫入前的設定資料保存在
%2
開啟該檔案並寫入，即可還原。</translation>
    </message>
    <message>
        <source>The settings unit %1 held when it was last read are kept in
%2
Load that file and write it to put them back.</source>
        <translation>遙控器 %1 上次讀取時的設定資料保存在
%2
開啟該檔案並寫入，即可還原。</translation>
    </message>
    <message>
        <source>No backup of unit %1 exists: it has not been read by this program.</source>
        <translation>沒有遙控器 %1 的備份：本程式從未讀取過這台遙控器。</translation>
    </message>
    <message>
        <source>Warning! Default System Setting Restored!
*The system MUST be reset by copier or (????) software before using again.
**The system will not work without reset new IDCode and Function Parameters accordingly.</source>
        <translation>警告！已還原預設系統設定！
*再次使用前，必須以拷貝器或 (????) 軟體重新設定系統。
**未依此重新設定 ID碼與功能參數，系統將無法運作。</translation>
    </message>
    <message>
        <source>with an unreadable serial number</source>
        <translation>（序號無法讀取）</translation>
    </message>
    <message>
        <source>Unit %1 holds this setup already: nothing was written.</source>
        <translation>遙控器 %1 已是此設定資料：未寫入任何資料。</translation>
    </message>
    <message>
        <source>What this write changes in unit %1:</source>
        <translation>本次寫入將變更遙控器 %1 的下列設定：</translation>
    </message>
    <message>
        <source>This setup belongs to unit %1 (ID code %2), but the unit on %3 is unit %4 (ID code %5).</source>
        <translation>此設定資料屬於遙控器 %1（ID碼 %2），但 %3 上連接的是遙控器 %4（ID碼 %5）。</translation>
    </message>
    <message>
        <source>Unit %1 has the ID code %2; this setup has %3.</source>
        <translation>遙控器 %1 的 ID碼是 %2；此設定資料的 ID碼是 %3。</translation>
    </message>
    <message>
        <source>Writing it gives unit %1 the ID code %2, which pairs it with the transmitter or receiver of that code instead of its own.</source>
        <translation>寫入後，遙控器 %1 的 ID碼將變為 %2，會改與該 ID碼的發射器或接收器配對，而不再與原本的配對。</translation>
    </message>
    <message>
        <source>Write this setup into unit %1 anyway?</source>
        <translation>仍要將此設定資料寫入遙控器 %1 嗎？</translation>
    </message>
    <message>
        <source>The setup was not written: the settings unit %1 holds could not be kept as a backup in %2 (is the disk full or the folder read-only?).
Nothing was erased or written: the unit on %3 is unchanged. Make room there, then write again.</source>
        <translation>設定資料未寫入：遙控器 %1 目前的設定資料無法備份到 %2（磁碟已滿，或資料夾為唯讀？）。
未清除也未寫入任何資料：%3 上的遙控器沒有變更。請先騰出空間，再重新寫入。</translation>
    </message>
    <message>
        <source>Byte %1 is written in this program&apos;s form; its setting stays the same</source>
        <translation>位元組 %1 以本程式的寫法寫入；其設定不變</translation>
    </message>
    <message>
        <source>%1 bytes are written in this program&apos;s form; their settings stay the same: %2</source>
        <translation>%1 個位元組以本程式的寫法寫入；其設定不變：%2</translation>
    </message>
    <message>
        <source>%1, not one of the list&apos;s times</source>
        <translation>%1（不是清單中的時間）</translation>
    </message>
    <message>
        <source>, which Mode %1 on %2 needs</source>
        <translation>，%2 的模式 %1 需要此設定</translation>
    </message>
    <message>
        <source>Byte %1, which names no setting: %2 → %3</source>
        <translation>位元組 %1，不對應任何設定：%2 → %3</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>none (built-in English texts)</source>
        <translation>無（使用內建英文文字）</translation>
    </message>
    <message>
        <source>Program version: %1
Language file: %2
Loader passwords: %3
Loader 1.10 patch: %4
User guide: %5

Settings files: %6
Backups of the units: %7</source>
        <translation>程式版本：%1
語言檔：%2
載入程式密碼：%3
載入程式 1.10 修補：%4
使用手冊：%5

設定檔：%6
遙控器備份：%7</translation>
    </message>
    <message>
        <source>not kept</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>The user guide is not there: %1 is missing. Reinstall the program to get it back.</source>
        <translation>找不到使用手冊：缺少 %1。請重新安裝本程式以取回使用手冊。</translation>
    </message>
    <message>
        <source>K9R SETUP PROGRAM: User guide</source>
        <translation>K9R 設定程式：使用手冊</translation>
    </message>
    <message>
        <source>INPUT NUMBER BY HEX</source>
        <translation>以十六進位輸入數值</translation>
    </message>
    <message>
        <source>PLEASE ENTER VALUE for CHANGE THIS VALUE (HEX)?</source>
        <translation>請輸入要變更的數值（十六進位）：</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a byte value. Please enter one or two hexadecimal digits (00 - FF).</source>
        <translation>「%1」不是位元組數值。請輸入一或兩位十六進位數字（00 - FF）。</translation>
    </message>
    <message>
        <source>The running window holds the lock %1</source>
        <translation>執行中的視窗持有鎖定檔 %1</translation>
    </message>
    <message>
        <source>Screen Mode =</source>
        <translation>螢幕解析度 =</translation>
    </message>
    <message>
        <source>This program require minimum resolution of 800X600 or higher, it may not display properly for resolution below 800X600. Continue the program? ( Yes=Continue , No=Quit)</source>
        <translation>，本程式需要 800X600 以上的解析度，低於 800X600 可能無法正常顯示。是否繼續執行？( 是=繼續 , 否=結束)</translation>
    </message>
    <message>
        <source>WRITE SETUP_DATA CHECK IS INCORRECT!!! </source>
        <translation>設定資料檢查錯誤!!! </translation>
    </message>
    <message>
        <source>Printed the window to %1</source>
        <translation>已將視窗列印至 %1</translation>
    </message>
    <message>
        <source>Printed the window on %1</source>
        <translation>已在 %1 列印視窗</translation>
    </message>
    <message>
        <source>Printing the window failed</source>
        <translation>列印視窗失敗</translation>
    </message>
    <message>
        <source>Printed the settings report to %1</source>
        <translation>已將設定報告列印至 %1</translation>
    </message>
    <message>
        <source>Printed the settings report on %1</source>
        <translation>已在 %1 列印設定報告</translation>
    </message>
    <message>
        <source>Printing the settings report failed</source>
        <translation>列印設定報告失敗</translation>
    </message>
    <message>
        <source>Print cancelled: nothing was printed</source>
        <translation>已取消列印：未列印任何內容</translation>
    </message>
    <message>
        <source>This setup and %1 hold the same settings.</source>
        <translation>此設定與 %1 的設定相同。</translation>
    </message>
    <message>
        <source>What differs between this setup and %1 (this setup → the other):</source>
        <translation>此設定與 %1 的差異（此設定 → 對方）：</translation>
    </message>
    <message>
        <source>Load %1 into the window?</source>
        <translation>要將 %1 載入視窗嗎？</translation>
    </message>
    <message>
        <source>Compare with File</source>
        <translation>與檔案比較</translation>
    </message>
    <message>
        <source>The setup file %1 could not be read: its main file or its settings image (_3.DU3) is missing or damaged.</source>
        <translation>無法讀取設定檔 %1：主檔案或設定映像檔 (_3.DU3) 遺失或損壞。</translation>
    </message>
    <message>
        <source>unit %1</source>
        <translation>遙控器 %1</translation>
    </message>
    <message>
        <source>the unit on %1</source>
        <translation>%1 上的遙控器</translation>
    </message>
    <message>
        <source>Nothing was written: the unit holds this setup already</source>
        <translation>未寫入任何資料：遙控器已是此設定資料</translation>
    </message>
    <message>
        <source>Mode of the pair %1</source>
        <translation>按鍵組 %1 的模式</translation>
    </message>
    <message>
        <source>The pair&apos;s mode, as the pair&apos;s button sets it. Greyed modes do not suit this pair.</source>
        <translation>此按鍵組的模式，與按鍵組按鈕所設定的相同。灰色的模式不適用於此按鍵組。</translation>
    </message>
    <message>
        <source>Set by the pair&apos;s mode: choose another mode in the Mode list below the pair&apos;s button, or with the button.</source>
        <translation>由按鍵組的模式設定：請在按鍵組按鈕下方的模式清單中，或以該按鈕選擇其他模式。</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>此電腦上找不到</translation>
    </message>
    <message>
        <source>Nothing to print yet: read a unit or load a setup first</source>
        <translation>尚無可列印的內容：請先讀取遙控器或載入設定檔</translation>
    </message>
    <message>
        <source>The window could not be printed on %1.</source>
        <translation>無法在 %1 列印視窗。</translation>
    </message>
    <message>
        <source>The settings report could not be printed on %1.</source>
        <translation>無法在 %1 列印設定報告。</translation>
    </message>
</context>
</TS>
