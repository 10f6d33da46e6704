"""Orvant's user's guide: its chapters in Japanese and English, and the script that orvant-guide-shots
runs to take the pictures of the program the chapters show. A chapter is its title, what the window
or page is for, its tasks as numbered steps with what the program answers, the values of its pages
with their units, and its figures, each named by the picture the script saves."""

# The pictures: the real main view against simulated printers (XQ unless said otherwise), each window
# in the state its chapter describes. The same script runs for both languages.
XQ_STATUS = [  # the current-status record of an XQ printer at work: inks, heaters, remaining media
    "sim field current 46 5A3C1E6450461464",  # ink levels of the eight slots, percent
    "sim field current 32 01680195013B",  # set temperatures 40, 45, 35 degrees (ninths of a degree)
    "sim field current 38 0156018C0129",  # measured 38, 44, 33 degrees
    "sim field current 44 0701",  # all three heaters heating, heater lamp on
    "sim field current 20 0000927C",  # 37.5 m of media left
]
SCRIPT = "\n".join([
    "demo VRQKT-4100 1 8", "view 0", "open", "frame start-demo", "close",
    "printer XQ", *XQ_STATUS, "open", "frame status-xq", "click s 11415 cleaning-heads", "click s 11465 job-start", "close",
    "printer XQ", *XQ_STATUS, "sim status 0x0081 0 0 0 0 0x0004", "open", "frame status-warning", "close",
    "printer GLN", "open", "frame status-gln", "close",
    "printer ZW", "open", "frame status-zw", "close",
    "printer XQ3", "open", "click s 11464 printer-usage", "close",
    "view 1", "printer XQ", *XQ_STATUS, "open",
    "tab d 12004 page-mainte", "click d 13608 guide-cap",
    "tab d 12300 page-feed", "click d 12223 bidir-entry",
    "tab d 11680 page-media", "tab d 11836 page-heater", "tab d 12794 page-info",
    "tab d 14900 page-settings", "press d 14966", "click d 14962 heater-timer", "click d 14919 sound",
    "click d 14953 mail",
    "service", "frame mainte-panel", "tab m 13060 page-testprint", "press m 38086", "tab m 13060 page-imageprint",
    "press m 38086", "tab m 13457 page-sensor", "tab m 14645 page-actuator", "tab m 13801 page-mech",
    "tab m 14471 page-head-service", "close",
]) + "\n"


def fig(name, ja, en):
    return ("fig", name, ja, en)


def steps(title_ja, title_en, items):
    """A task: its heading and its steps, each (ja, en)."""
    return ("steps", title_ja, title_en, items)


def values(items):
    """What each value on a page means, with its unit: [(name ja, name en, meaning ja, meaning en)]."""
    return ("values", items)


def para(ja, en):
    return ("para", ja, en)


CHAPTERS = [
    ("start", "Orvant の起動とプリンターの選択", "Starting Orvant and choosing a printer", [
        para("Orvant は、プリンターを USB でつないだパソコンで使います。プリンターの状態を表示し、操作パネルを映し、"
             "メンテナンスとサービスの機能を動かし、ログを読み出して保存し、メールで知らせます。メインウィンドウの左は"
             "ステータスパネル、右はシンプルパネルまたは詳細パネルです。",
             "Orvant runs on the PC the printer is attached to by USB. It shows the printer's live state, mirrors "
             "its operation panel, runs its maintenance and service functions, reads and saves its logs and mails "
             "notices. The main window holds the status panel on the left and the simple or the detail panel on "
             "the right."),
        steps("プリンターにつないで起動する", "Starting with a printer", [
            ("プリンターを USB でパソコンにつなぎ、電源を入れます。",
             "Connect the printer to the PC by USB and switch it on."),
            ("Orvant を起動します。Orvant はつながっているプリンターを探し、見つかったプリンターのステータスパネルを表示します。",
             "Start Orvant. It looks for the printers attached and shows the status panel of the printer found."),
            ("プリンターが二台以上あるときは、ステータスパネルの一番上のプリンター一覧から使うプリンターを選びます。"
             "パネルはそのプリンターの表示に切り替わります。",
             "With more than one printer, choose the printer to work with in the printer list at the top of the "
             "status panel. The panels change over to that printer."),
            ("右上の表示モードの一覧で「簡単モード」と「詳細モード」を切り替えます。詳細モードではタブでページを選びます。",
             "Switch between \"Simple Mode\" and \"Detail Mode\" with the mode list at the top right. In the "
             "detail mode the tabs along the top choose the page."),
        ]),
        steps("プリンターなしで試す（デモモード）", "Trying it without a printer (demonstration mode)", [
            ("プリンターをつながずに Orvant を起動します。最初に起動した Orvant はデモモードで動きます。",
             "Start Orvant with no printer attached. The first Orvant started runs in demonstration mode."),
            ("表示されるダイアログで機種と言語を選びます。機種によってはインクの組み合わせも選びます。",
             "In the dialog that opens, choose a model and a language; for some models choose the ink set too."),
            ("Orvant は選んだ機種のプリンターがつながっているように動きます。表示される値は決まったデモ用のデータです。",
             "Orvant then behaves as if such a printer were attached; what it shows comes from fixed "
             "demonstration data."),
        ]),
        fig("start-demo", "デモモードのメインウィンドウ（XQ 機、簡単モード）",
            "The main window in demonstration mode (an XQ model, simple mode)"),
    ]),
    ("status", "ステータスパネルを読む", "Reading the status panel", [
        para("ステータスパネルはメインウィンドウの左にいつも表示され、プリンターの状態を約 0.5 秒ごとに読み直します。"
             "プリンターの操作パネルのランプと表示を映し、温度、メディア、インク残量を示します。",
             "The status panel is always shown on the left of the main window and reads the printer's state again "
             "about every 0.5 seconds. It mirrors the lamps and the display of the printer's operation panel and "
             "shows the temperatures, the media and the ink levels."),
        fig("status-xq", "印刷中の XQ プリンター: ヒーターが加熱中（+）、インク残量は色ごとに異なる",
            "An XQ printer at work: the heaters heating (+), each colour at its own ink level"),
        values([
            ("ONLINE ランプ", "ONLINE lamp", "プリンターのオンラインランプです。点灯、点滅、消灯をプリンターのとおりに示します。",
             "The printer's online lamp: lit, blinking or dark as on the printer."),
            ("DATA ランプ", "DATA lamp", "プリンターがデータを受け取っている間、点滅します。",
             "Blinks while the printer receives data."),
            ("WARNING ランプ", "WARNING lamp", "警告があると赤く点灯または点滅します。",
             "Lit or blinking red while the printer has a warning."),
            ("INK ランプ、MEDIA ランプ", "INK and MEDIA lamps", "プリンターのインクランプとメディアランプを、プリンターの操作パネルのとおりに示します。",
             "The printer's ink and media lamps, as on its operation panel."),
            ("パネル表示", "Panel display", "プリンターの操作パネルの 2 行 20 文字の表示をそのまま映します。",
             "The printer's own panel text, two lines of 20 characters, as the printer shows it."),
            ("Room", "Room", "室温です。単位は °C（設定により °F）で、目盛りは 0 から 50 °C です。",
             "The room temperature in °C (or °F, by the setting); the scale runs from 0 to 50 °C."),
            ("Heater Pre / Print / Post", "Heater Pre / Print / Post",
             "Set は各ヒーターの設定温度（OFF はヒーター停止）、Now は今の温度です。前の + は、そのヒーターが今加熱中であることを示します。",
             "Set is each heater's set temperature (OFF: the heater is off), Now its temperature now. A + in front "
             "means the heater is heating at this moment."),
            ("メディア", "Media", "メディア名、幅（mm、またはインチ）、残り長さ（m、またはフィート）です。残りが分からないときは *** です。",
             "The media's name, its width (mm, or inches) and the length left (m, or feet); *** when the length "
             "left is not known."),
            ("インク", "Inks", "色ごとの残量をパーセントで示します。残りわずかのときは Low と表示されます。",
             "Each colour's level in percent; Low when it is nearly empty."),
            ("Ver4.2.0", "Ver4.2.0", "プログラムのバージョンです。技術者は Ctrl キーを押しながらクリックしてサービスモードに入ります。",
             "The program's version. Technicians Ctrl+click it to enter service mode."),
        ]),
        steps("警告に対処する", "Dealing with a warning", [
            ("WARNING ランプが赤く点灯したら、パネル表示でプリンターのメッセージを読みます。",
             "When the WARNING lamp lights red, read the printer's message in the panel display."),
            ("メッセージが示すもの（インク、メディア、廃インクボトルなど）を準備して対処します。",
             "Deal with what it names: the ink, the media, the waste ink bottle."),
            ("次の読み取りで状態が変わり、ランプが消えます。",
             "At the next reading of the state the lamp goes out."),
        ]),
        fig("status-warning", "警告の出た XQ プリンター: WARNING ランプが赤く点灯",
            "An XQ printer with a warning: the WARNING lamp lit red"),
        para("GLN と ZW のステータスパネルも同じ種類の情報を、それぞれの配置で示します。GLN は 6 色のインクを示します。ZW には HEATER ランプがあり、"
             "使っているメディア登録の番号と名前を示します。",
             "The GLN and ZW status panels show the same kinds of information in their own layout. The GLN panel "
             "shows six inks; the ZW panel has a HEATER lamp and shows the number and name of the media "
             "registration in use (for example 01 : PAPER)."),
        fig("status-gln", "GLN プリンターのメインウィンドウ（6 色）", "The main window of a GLN printer (six colours)"),
        fig("status-zw", "ZW プリンターのメインウィンドウ", "The main window of a ZW printer"),
    ]),
    ("cleaning", "ヘッドクリーニングとノズルチェック", "Head cleaning and nozzle checks", [
        para("印刷にかすれや抜けがあるときは、ノズルチェックパターンを印刷して確かめ、ヘッドクリーニングを行います。"
             "シンプルパネルの「ヘッドメンテナンス」と、詳細モードの「メンテナンス」ページで行えます。",
             "When a print shows faint or missing lines, print the nozzle check pattern to see which heads are "
             "concerned and clean them. Both are on the simple panel under \"Head maintenance\" and on the "
             "\"Maintenance\" page of the detail mode."),
        steps("ヘッドをクリーニングする", "Cleaning the heads", [
            ("シンプルパネルの [ヘッドクリーニング] を押します。実行するヘッドを選ぶダイアログが開きます。",
             "Press [Head cleaning] on the simple panel. A dialog opens that asks which heads to clean."),
            ("クリーニングする色にチェックを付けます。ALL ですべての色を選べます。",
             "Tick the colours to clean; ALL ticks every colour."),
            ("[OK] を押します。Orvant がチェックしたヘッドのクリーニングをプリンターに送り、プリンターがクリーニングを始めます。"
             "[キャンセル] では何も行いません。",
             "Press [OK]. Orvant sends the cleaning of the heads ticked to the printer, which starts it; [Cancel] "
             "starts nothing."),
        ]),
        fig("cleaning-heads", "ヘッドクリーニングで実行するヘッドを選ぶダイアログ", "Choosing the heads for a head cleaning"),
        steps("ノズルチェックを印刷する", "Printing a nozzle check", [
            ("A4 以上の幅のメディアをセットします。", "Load media of at least A4 width."),
            ("[ノズルプリント] を押します。プリンターがノズルチェックパターンを印刷します。",
             "Press [Nozzle print]. The printer prints the nozzle check pattern."),
            ("各色のパターンに抜けや曲がりがないか確認します。", "Check each colour's pattern for missing or bent lines."),
            ("抜けがあればその色のヘッドクリーニングを行い、もう一度印刷して確認します。",
             "Where lines are missing, clean that colour's head and print the pattern again."),
        ]),
        para("「メンテナンス」ページには、キャップクリーニング、ヘッドクリーニング（通常、強）、ノズルプリントのほか、"
             "ジョブ前とジョブ後のメンテナンスがあります。「実施して下さい」と出ている作業は、その時期が来ています。"
             "メンテナンス診断の得点は点検の状態を 100 点満点で示し、低いほど点検が必要です。",
             "The \"Maintenance\" page holds cap cleaning, head cleaning (normal and strong) and nozzle print, and "
             "the maintenance before and after the job. A task marked \"Please carry it out\" is due. The "
             "maintenance diagnosis scores the upkeep out of 100 points: the lower the score, the more a check "
             "is needed."),
        fig("page-mainte", "詳細モードの「メンテナンス」ページ", "The \"Maintenance\" page of the detail mode"),
    ]),
    ("feed", "送り補正と双方向調整", "Feed adjustment and bidirectional adjustment", [
        para("メディアの送り量がずれると、パスの境目に隙間（白スジ）や重なり（黒スジ）が出ます。往路と復路の着弾位置がずれると、"
             "線がぼやけて二重になります。どちらもパターンを印刷して読み、値を入力して直します。詳細モードの「メディア調整」ページで行います。",
             "When the media feed is off, the joins between passes show gaps (white lines) or overlaps (dark "
             "lines); when the two print directions land apart, lines blur or double. Both are mended by printing "
             "a pattern, reading it and entering the value, on the \"Media adjustment\" page of the detail mode."),
        fig("page-feed", "「メディア調整」ページ", "The \"Media adjustment\" page"),
        steps("送り補正をする", "Adjusting the feed", [
            ("調整するメディアをセットし、印刷モードと画質モードを選びます。",
             "Load the media to adjust and choose the print mode and the quality mode."),
            ("[送り調整(シンプル)]、[送り調整(ラフ)] または [送り調整(詳細)] を押します。プリンターが送り調整パターンを印刷します。",
             "Press [Feed (simple)], [Feed (rough)] or [Feed (detail)]. The printer prints the feed adjustment "
             "pattern."),
            ("パターンの境目を見ます。隙間があれば送り補正値を上げ、重なりがあれば下げます。",
             "Look at the joins of the pattern: raise the feed value for a gap, lower it for an overlap."),
            ("[設定] を押すと、値がプリンターに送られます。もう一度印刷して境目がそろったことを確かめます。",
             "Press [Set]: the value goes to the printer. Print again to see that the joins are even."),
        ]),
        steps("双方向調整をする", "Adjusting the bidirectional printing", [
            ("[往復調整1] から [往復調整4] のいずれかを押します。プリンターが双方向調整パターンを印刷します。",
             "Press one of [Bidirectional1] to [Bidirectional4]. The printer prints the bidirectional pattern."),
            ("その行の [表示/入力] を押します。色ごとの L と R の補正値を入力するダイアログが開きます。",
             "Press [Show/enter] of that row. A dialog opens for the L and R values of each colour."),
            ("パターンで往路と復路の線が一本に重なる番号を色ごとに読み、L と R に入力して [OK] を押します。",
             "For each colour read the number where the lines of both directions meet, enter it as L and R and "
             "press [OK]."),
            ("[設定] を押して値をプリンターに送ります。", "Press [Set] to send the values to the printer."),
        ]),
        fig("bidir-entry", "双方向補正値の入力ダイアログ（色ごとの L と R）", "Entering the bidirectional values (L and R of each colour)"),
        values([
            ("送り補正値", "Feed value", "送り量の補正です。単位は % で、100.00 % が補正なしです。",
             "The correction of the feed, in percent; 100.00 % is no correction."),
            ("戻し補正値", "Back value", "印刷後にメディアを戻す量の補正です。単位はパルスです。",
             "The correction of the back feed after printing, in pulses."),
            ("往復補正値 L、R", "Bidirectional values L and R",
             "往路と復路の着弾位置の補正です。パターンの番号をそのまま入力します。",
             "The correction between the two print directions; enter the number read off the pattern."),
        ]),
        para("シンプルパネルの「送り調整/往復調整」でも、同じパターンを印刷して値を入力できます。",
             "The simple panel's \"Feed / bidirectional adjustment\" group prints the same patterns and takes "
             "the same values."),
    ]),
    ("media", "メディアの登録、書き出し、読み込み", "Registering, exporting and importing media", [
        para("プリンターは 20 件のメディア登録を持ちます。一件ごとに名前、印刷モード、送り、ヒーター温度、双方向補正などを"
             "まとめて記憶し、プリンターの操作パネルでセットしたメディアに合わせて選びます。詳細モードの「メディア登録」ページで編集します。",
             "The printer keeps 20 media registrations. Each holds a name and the print mode, feed, heater "
             "temperatures and bidirectional corrections for one media, and is chosen on the printer's panel for "
             "the media loaded. They are edited on the \"Media registration\" page of the detail mode."),
        fig("page-media", "「メディア登録」ページ", "The \"Media registration\" page"),
        steps("メディアを登録する", "Registering a media", [
            ("メディア番号の一覧で番号を選びます。", "Choose a number in the media number list."),
            ("名前を入力し、「登録」にチェックを付けます。", "Enter the name and tick \"Registered\"."),
            ("画質、印刷方向、ヒーター温度、送り補正などの値を選びます。", "Choose the image quality, print direction, heater temperatures, feed and the other values."),
            ("[設定] を押します。20 件すべてがプリンターに送られます。", "Press [Set]. All 20 registrations are sent to the printer."),
        ]),
        steps("別の番号からコピーする", "Copying from another number", [
            ("「コピー」のコピー元で、写したい番号を選びます。コピー先は今表示している番号です。",
             "In the \"Copy\" group choose the number to copy from; the number shown now is the one copied to."),
            ("[コピー] を押し、[設定] でプリンターに送ります。", "Press [Copy], then [Set] to send it to the printer."),
        ]),
        steps("書き出しと読み込み", "Exporting and importing", [
            ("[保存] を押すと、表示中の一件を INI ファイルに書き出します。[全保存] は 20 件すべてを書き出します。",
             "Press [Save] to export the registration shown to an INI file; [Save all] exports all 20."),
            ("[読込] を押して INI ファイルを選ぶと、表示中の番号に読み込みます。[全読込] は 20 件すべてを読み込みます。",
             "Press [Read] and choose an INI file to import it into the number shown; [Read all] imports all 20."),
            ("読み込みはその番号の内容をすべて置き換えます。ファイルにない値は 0 になります。範囲外の値があると読み込み全体を取りやめ、"
             "そのセクションとキーを表示します。ページの内容は元のままです。",
             "An import replaces the whole registration; a value the file does not name becomes 0. When any value "
             "is out of range the import is refused as a whole and the message names the section and key; the "
             "page keeps what it held."),
            ("[設定] を押して、読み込んだ内容をプリンターに送ります。", "Press [Set] to send what was imported to the printer."),
        ]),
        values([
            ("名前", "Name", "メディアの名前です。XQ と ZW は 8 文字、GLN は 6 文字までです。",
             "The media's name: up to 8 characters (GLN: 6)."),
            ("ヒーター（アフター、プリント、プレ）", "Heaters (After, Print, Pre)", "各ヒーターの温度です。単位は °C です。",
             "Each heater's temperature, in °C."),
            ("待ち時間", "Wait", "印刷前の待ち時間です。単位は秒です。", "The wait before printing, in seconds."),
            ("送り補正", "Feed", "送り量の補正です。単位は % です。", "The feed correction, in percent."),
            ("ヘッド高さ", "Head height", "ヘッドの高さです。単位は mm です。", "The head height, in mm."),
            ("残量", "Remaining", "このメディアの残り長さです。単位は m です。*** は分からないことを示します。",
             "The length of this media left, in m; *** when not known."),
        ]),
    ]),
    ("heater", "ヒーターとヒータータイマー", "Heaters and the heater timer", [
        para("メディアヒーターは、プレ（印刷前）、プリント（印刷中）、アフター（印刷後）の三つです。温度は詳細モードの「ヒーター設定」"
             "ページ、またはシンプルパネルの「ヒーター」で設定します。ヒータータイマーは、時刻によってヒーターを常に入れておくか、"
             "印刷中だけ入れるかを切り替えます。",
             "The media heaters are three: Pre (before printing), Print (while printing) and After (after "
             "printing). Their temperatures are set on the \"Heater settings\" page of the detail mode or in the "
             "simple panel's \"Heaters\" group. The heater timer switches the heaters between always on and on "
             "only while printing by the hour of the day."),
        fig("page-heater", "「ヒーター設定」ページ", "The \"Heater settings\" page"),
        steps("ヒーター温度を設定する", "Setting the heater temperatures", [
            ("使うヒーターにチェックを付け、温度を入力します。チェックのないヒーターは切れます。",
             "Tick each heater to use and enter its temperature; a heater left unticked is off."),
            ("必要ならスタンバイ時間とプリヒートモードを選びます。", "Choose the standby time and the preheat mode where needed."),
            ("[設定] を押します。値がプリンターに送られ、ステータスパネルの Heater の Set に表示されます。",
             "Press [Set]. The values go to the printer and show as Set under Heater in the status panel."),
        ]),
        steps("ヒータータイマーを使う", "Using the heater timer", [
            ("「設定」ページで「ヒータータイマーを使う」にチェックを付けます。", "On the \"Setting\" page tick \"Use the heater timer\"."),
            ("その横の [設定] を押します。一日を 16 の時間帯に分けた表が開きます。",
             "Press [Settings] beside it. A table opens with the day cut into 16 time slots."),
            ("時間帯ごとに「常時ON」か「印刷中のみ」を選びます。ALL の列はすべての時間帯をまとめて切り替えます。",
             "For each slot choose \"Always on\" or \"Only while printing\"; the ALL column sets every slot at "
             "once."),
            ("[OK] を押します。チェックが付いている間、Orvant は今の時刻の時間帯の選択をプリンターのヒーター動作に設定します。",
             "Press [OK]. While the box is ticked, Orvant sets the printer's heater operation to the choice of "
             "the slot holding the current hour."),
        ]),
        fig("heater-timer", "ヒータータイマーの設定（16 の時間帯）", "The heater timer settings (16 time slots)"),
        values([
            ("アフター、プリント、プレ", "After, Print, Pre", "各ヒーターの設定温度です。単位は °C（設定により °F）です。",
             "Each heater's set temperature, in °C (or °F, by the setting)."),
            ("スタンバイ時間", "Standby time", "ヒーターの待機までの時間を一覧から選びます。「なし」では待機しません。",
             "The time before the heaters go to standby, chosen from the list; \"None\": no standby."),
            ("プリヒートモード", "Preheat mode", "チェックするとヒーターを常に入れておきます。",
             "Ticked: the heaters stay on at all times."),
        ]),
    ]),
    ("guidance", "ガイダンス", "The guidance", [
        para("ガイダンスは、メンテナンスの作業を絵と文で一つずつ示すウィンドウです。「メンテナンス」ページと「困ったときは」ページの "
             "? ボタンで開きます。XQ3 と ZW では「プリンターの使い方」ウィンドウが作業ごとのマニュアルをまとめています。",
             "The guidance shows a maintenance task one step at a time in pictures and words. It opens from the ? "
             "buttons of the \"Maintenance\" and help pages. On XQ3 and ZW printers the \"Using the printer\" "
             "window gathers the manuals of each task."),
        steps("ガイダンスに沿って作業する", "Working through a guidance", [
            ("「メンテナンス」ページで、作業の横の ? ボタンを押します（例: キャップクリーニング）。ガイダンスの最初のページが開きます。",
             "On the \"Maintenance\" page press the ? button beside a task (for example cap cleaning). The "
             "guidance opens at its first page."),
            ("絵と文に従って作業し、[次へ] で次のページに進みます。[戻る] で前のページに戻ります。",
             "Do what the picture and the text say and press [Next >] for the next page; [< Back] goes back."),
            ("最後のページまで終えたら [閉じる] を押します。", "Press [Close] when the last page is done."),
        ]),
        fig("guide-cap", "キャップクリーニングのガイダンス、最初のページ", "The cap cleaning guidance at its first page"),
        steps("ジョブ前とジョブ後のメンテナンス", "The maintenance before and after the job", [
            ("シンプルパネルの [印刷前のメンテナンス]（またはメンテナンスページの [ジョブ前メンテナンス]）を押します。"
             "左に作業の一覧が並んだガイダンスが開きます。プリンターに必要のない作業は灰色で、飛ばされます。",
             "Press [Before the job] on the simple panel (or [Before the job] on the maintenance page). A guidance "
             "opens with the list of tasks on the left; the tasks the printer does not need are grey and passed "
             "over."),
            ("今の作業は色が付き、印が付いています。右の文に従って作業し、[次へ] で進みます。",
             "The task at hand is highlighted and marked. Do what the text on the right says and press [Next >]."),
            ("今の作業を行わないときは [スキップ] を押します。その作業は飛ばしたものとして記録されます。",
             "Press [Skip] to leave the task at hand; it is kept as skipped."),
            ("最後に完了のページが出ます。途中で飛ばしたり止めたりした作業があると、もう一度行うよう求めるページが出ます。[閉じる] で終わります。",
             "At the end the completion page is shown, or, when a task was skipped or cut short, a page that asks "
             "to run the maintenance again. [Close] ends it."),
        ]),
        fig("job-start", "ジョブ前メンテナンスのガイダンス: 作業の一覧と今の作業",
            "The maintenance before the job: the list of tasks and the task at hand"),
        steps("プリンターの使い方を開く（XQ3、ZW）", "Opening \"Using the printer\" (XQ3, ZW)", [
            ("シンプルパネルの [プリンターの使い方] を押します。", "Press [Using the printer] on the simple panel."),
            ("上のタブで章を選び、項目の [開く] を押すと、その作業の手順のマニュアルが開きます。",
             "Choose a chapter with the tabs along the top and press an item's [Open]: the manual of that task "
             "opens."),
            ("「次回から自動で表示しない」にチェックを付けると、起動時には開きません。",
             "Tick \"Do not open automatically next time\" to keep it closed at start."),
        ]),
        fig("printer-usage", "XQ3 プリンターの「プリンターの使い方」ウィンドウ", "The \"Using the printer\" window of an XQ3 printer"),
    ]),
    ("print", "テスト印刷と画像印刷", "Test prints and image prints", [
        para("「テスト印刷」ページはサービスモードのページです。プリンターが持つテストパターンと確認パターンを印刷し、"
             "外部データモードでは画像ファイルを印刷します。",
             "The \"Test print\" page is a page of the service mode. It prints the printer's own test and check "
             "patterns and, in the external data mode, an image file."),
        fig("page-testprint", "「テスト印刷」ページ", "The \"Test print\" page"),
        steps("テストパターンを印刷する", "Printing a test pattern", [
            ("印刷モード、印刷方向、画質モードを選びます。", "Choose the print mode, the direction and the quality mode."),
            ("印刷長さ（mm）と印刷枚数を入力します。", "Enter the print length (mm) and the number of copies."),
            ("印刷する色にチェックを付けます。", "Tick the ink colours to print."),
            ("パターンのボタン（例: 0 縦ゼブラ）を押します。プリンターがそのパターンを印刷します。",
             "Press a pattern's button (for example 0 Vertical zebra). The printer prints that pattern."),
        ]),
        steps("画像を印刷する", "Printing an image", [
            ("「外部データモード」にチェックを付けます。ページが「画像印刷」に変わります。",
             "Tick \"External data mode\". The page turns to \"Image print\"."),
            ("印刷する色にチェックを付け、色ごとに [..] で TIFF ファイルを選びます。まとめた印刷データがあるときは"
             "「binファイルを印刷する」にチェックを付け、その bin ファイルを選びます。",
             "Tick the colours to print and choose each colour's TIFF file with its [..] button. For print data "
             "made ready as one file tick \"Print a bin file\" and choose that bin file."),
            ("印刷モード、印刷方向、印刷幅と長さ、オフセット、印刷枚数を決めます。送り補正とヒーター温度は、チェックを付けたものだけが使われます。",
             "Set the print mode, the direction, the print width and length, the offsets and the number of "
             "prints. The feed adjustment and the heater temperatures are used only where ticked."),
            ("[印刷開始] を押します。Orvant はファイルの大きさを確かめてから印刷データを送り、ページのログに進み具合を書きます。"
             "[設定保存] と [設定読み込み] で、この設定をファイルに保存して後で使えます。",
             "Press [Print start]. Orvant checks the files' size, sends the print data and writes how it goes in "
             "the page's log. [Save settings] and [Load settings] keep these settings in a file for later."),
        ]),
        fig("page-imageprint", "外部データモードの「テスト印刷」ページ（画像印刷）", "The \"Test print\" page in the external data mode (image print)"),
        values([
            ("印刷長さ", "Print length", "パターンの長さです。単位は mm です。", "The length of the pattern, in mm."),
            ("印刷枚数", "Copies", "印刷する回数です。", "How many times it is printed."),
            ("送り調整値", "Feed adjustment", "画像印刷の送り補正です。単位は % です。", "The feed correction of the image print, in percent."),
            ("印刷幅、印刷長さ", "Print width, print length", "画像印刷の大きさです。単位はピクセル（px）です。",
             "The size of the image print, in pixels (px)."),
            ("左側オフセット、上側オフセット", "Left offset, top offset", "画像の位置です。単位は 1/10 mm です。",
             "Where the image is placed, in tenths of a millimetre."),
            ("印刷間隔", "Interval", "続けて印刷するときの間隔です。単位は秒です。", "The time between prints, in seconds."),
        ]),
    ]),
    ("logs", "ログの保存と解析", "Saving the logs and reading the analysis", [
        para("プリンターはエラー、メンテナンス、ヘッド交換、インクの履歴をログとして持ちます。Orvant はそれを読み出し、"
             "BIN と CSV のファイルにしてデータフォルダーの LOG/機種/シリアル番号/ に保存します。解析済みのメンテナンスログは PDF の報告になります。"
             "Orvant は毎日一度、新しいものがあるときに自動でも保存します。",
             "The printer keeps logs of its errors, maintenance, head exchanges and inks. Orvant reads them and "
             "saves them as BIN and CSV files in LOG/<model>/<serial>/ of its data folder; the analysed "
             "maintenance log becomes a PDF report. Orvant also saves them by itself once a day when there is "
             "something new."),
        fig("page-info", "「プリンター情報」ページ: バージョン、シリアル番号、印刷距離とログ保存",
            "The \"Printer information\" page: versions, serial number, print distances and the log save"),
        steps("ログを保存する", "Saving the logs", [
            ("詳細モードの「プリンター情報」ページを開きます（シンプルパネルでは右下の [ログ保存]）。",
             "Open the \"Printer information\" page of the detail mode (on the simple panel: [Save logs] at the "
             "bottom right)."),
            ("解析結果を見たいときは「解析済みメンテナンスログを表示」にチェックを付けます。",
             "Tick \"Show analysed maintenance log\" to see the analysis."),
            ("[ログ保存] を押します。Orvant がプリンターからすべてのログを読み出し、進み具合を表示します。",
             "Press [Save logs]. Orvant reads every log from the printer and shows its progress."),
            ("保存が終わると、「保存後にフォルダーを開く」にチェックがあればログのフォルダーが開き、解析済みのログが表示されます。",
             "When it is done, the log folder opens if \"Open the folder after saving\" is ticked, and the "
             "analysed log is shown."),
        ]),
        values([
            ("印刷距離1、印刷距離2", "Print distance 1, 2", "プリンターが印刷した長さです。単位は m です。",
             "The length the printer has printed, in m."),
            ("シリアル番号", "Serial number", "プリンターのシリアル番号です。ログのフォルダー名になります。",
             "The printer's serial number; it names the log folder."),
            ("USB スピード", "USB speed", "プリンターとの USB 接続の速さです。", "The speed of the USB connection."),
        ]),
    ]),
    ("mail", "メール通知", "Mail notices", [
        para("Orvant は、印刷の終了、エラー、警告をメールで知らせることができます。送るメールは「設定」ページで選び、"
             "送り方と宛先はメール設定で決めます。",
             "Orvant can mail a notice at the end of a print, on an error and on a warning. Which notices go out "
             "is chosen on the \"Setting\" page; how and where they are sent is set in the mail settings."),
        steps("メール通知を設定する", "Setting up mail notices", [
            ("「設定」ページの「メール通知」で、知らせたいもの（印刷終了、エラー、警告）にチェックを付けます。",
             "On the \"Setting\" page, under \"Mail notification\", tick what to be told of: print end, error, "
             "warning."),
            ("[メール設定] を押します。メール設定のダイアログが開きます。", "Press [Mail settings]. The mail settings dialog opens."),
            ("送り方を選びます。自分の SMTP サーバーのときは、サーバー名、ポート番号、暗号化、送信元アドレスを入力し、"
             "認証が必要ならチェックを付けて ID とパスワードを入力します。ポート番号は暗号化に合わせて 25、465、587 になります。",
             "Choose how to send. For your own SMTP server enter the server, the port number, the encryption and "
             "the sender address, and tick the authentication box with its ID and password where the server needs "
             "it. The port follows the encryption: 25, 465 or 587."),
            ("「通知を受け取るメールアドレス」にメールアドレスを入力し、[テスト送信] を押します。届いたことを確かめてから [OK] を押します。",
             "Enter the mail address under \"Address that receives the notifications\" and press [Send a test]. "
             "When it has arrived, press [OK]."),
        ]),
        fig("mail", "メール設定のダイアログ", "The mail settings dialog"),
        para("「Googleメール」の二つの方法では、プロバイダーの SMTP サーバー、またはウェブのメール送信の仕組みで送ります。後者のときは、"
             "左の (1) から (3) の手順で、表示されたアドレスをブラウザーで開き、アカウントでログインして許可し、表示されたコードを入力して"
             "[認可を完了する] を押します。",
             "The two Google mail choices send through the provider's SMTP server or its web API. For the web API "
             "follow (1) to (3) on the left: open the address shown in your internet browser, sign in with the "
             "account and allow the access, then enter the code shown and press [Complete the authorisation]."),
        para("サーバーの証明書は必ずシステムの証明書で確かめます。パスワードは保護して記憶されます。",
             "The server's certificate is always checked against the system's certificates; passwords are kept "
             "protected."),
    ]),
    ("settings", "サウンド、言語、設定", "Sounds, language and settings", [
        para("「設定」ページは Orvant 自身の設定です。変更はすぐに記憶され、[設定] ボタンはありません。",
             "The \"Setting\" page holds Orvant's own settings. Every change is kept at once; the page has no "
             "[Set] button."),
        fig("page-settings", "「設定」ページ", "The \"Setting\" page"),
        steps("表示言語を変える", "Changing the language", [
            ("「言語」の一覧で言語を選びます。", "Choose the language in the \"Language\" list."),
            ("Orvant を終了して、もう一度起動します。新しい言語はその後に有効になります。",
             "Close Orvant and start it again: the new language takes effect then."),
        ]),
        steps("サウンドを設定する", "Setting the sounds", [
            ("「サウンド」で、音を鳴らすもの（印刷終了、エラー、警告）にチェックを付けます。",
             "Under \"Sound\" tick what is to sound: print end, error, warning."),
            ("[サウンド設定] を押します。サウンド設定のダイアログが開き、できごとごとに今の音のファイル名が並びます。",
             "Press [Sound settings]. The sound settings dialog opens with the sound file of each event."),
            ("変えたいできごとの [参照...] を押して WAV ファイルを選びます。使えるのは WAV 形式のファイルだけです。"
             "選んだファイルは Orvant の SOUND フォルダーに写されます。",
             "Press [Browse...] beside the event and choose a WAV file (only WAV files can be used). The file "
             "chosen is copied into Orvant's SOUND folder."),
            ("スピーカーのボタンで音を試し、[OK] を押して記憶します。[キャンセル] では何も変わりません。",
             "Try the sound with the speaker button and press [OK] to keep it; [Cancel] changes nothing."),
        ]),
        fig("sound", "サウンド設定のダイアログ", "The sound settings dialog"),
        values([
            ("ニックネーム", "Nickname", "このプリンターの呼び名です。[SET] で記憶します。", "A name of your own for this printer, kept with [SET]."),
            ("保存フォルダー", "Save folder", "ログとメディアのファイルを置くフォルダーです。[変更] で変えます。",
             "The folder that holds the log and media files; [Change] changes it."),
            ("大型パネル", "Large panel", "操作パネルを大きく映すウィンドウです。エラーと警告のとき、または起動時に表示できます。",
             "A window that mirrors the operation panel in large; it can be brought up on an error or warning, or "
             "at start."),
            ("ユーザーズガイド、ライセンス", "User's guide, Licence", "このガイドと、Orvant に含まれるライブラリのライセンスを開きます。",
             "Open this guide and the licences of the libraries Orvant ships with."),
        ]),
    ]),
    ("service", "サービスモード（技術者向け）", "Service mode (for technicians)", [
        para("サービスモードは技術者のためのものです。メンテナンスパネルが開き、テスト印刷、センサー、アクチュエーターなどのページが加わります。"
             "パスワードはプログラムに組み込まれていません。インストールした人が設定したものを使います。",
             "Service mode is for technicians. It opens the maintenance panel, which adds the test print, sensor, "
             "actuator and other pages. No password is built into the program: it is the one set by whoever "
             "installed it."),
        steps("サービスモードに入る", "Entering service mode", [
            ("Ctrl キーを押しながら、ステータスパネル右下のバージョン表示（Ver4.2.0）をクリックします。パスワード入力のダイアログが開きます。",
             "Hold Ctrl and click the version text (Ver4.2.0) at the bottom right of the status panel. The "
             "password dialog opens."),
            ("サービスパスワードを入力して [OK] を押します。正しければメンテナンスパネルが表示されます。",
             "Enter the service password and press [OK]. When it is right, the maintenance panel is shown."),
            ("違うときは「パスワードが違います」と表示されます。もう一度試せます。",
             "When it is wrong, \"The password is wrong.\" is shown; you may try again."),
            ("サービスモードはプログラムを終了するまで続きます。", "Service mode lasts until the program ends."),
        ]),
        fig("mainte-panel", "サービスモードのメンテナンスパネル", "The maintenance panel in service mode"),
        fig("page-sensor", "「センサー」ページ: センサーの今の値", "The \"Sensor\" page: the sensors' present readings"),
        values([
            ("ヘッド温度、ヘッド IC 温度、ヒーター温度", "Head, head IC and heater temperatures",
             "各ヘッド、ヘッドの IC、各ヒーターの今の温度です。単位は °C です。",
             "The present temperature of each head, head IC and heater, in °C."),
            ("ヘッド駆動電圧", "Head drive voltage", "各ヘッドの駆動電圧です。単位はボルトで、0.1 刻みで表示します。",
             "Each head's drive voltage, in volts, shown to a tenth."),
            ("スイッチと検出器", "Switches and detectors", "カバー、インク供給、サブタンク、廃インクボトルなどの状態です。1 はオン（検出あり）、0 はオフです。",
             "The state of the covers, ink supplies, sub-tanks, the waste ink bottle and the other switches: 1 "
             "on (detected), 0 off."),
        ]),
        fig("page-actuator", "「アクチュエーター」ページ: モーターと装置の動作確認", "The \"Actuator\" page: testing the motors and units"),
        steps("アクチュエーターを動かす", "Driving an actuator", [
            ("「アクチュエーター」ページで、動かす装置の行を探します。グループの装置（モーター 1 から 8 など）は左の一覧で一台を選びます。",
             "On the \"Actuator\" page find the row of the unit to drive; for a unit of a group (motor 1 to 8 and "
             "so on) choose the one in the list on the left."),
            ("状態の一覧で、させたい状態（ON、OFF、STOP など）を選びます。", "Choose the state to drive it into (ON, OFF, STOP and so on)."),
            ("その行のボタンを押します。押すたびに一回、要求がプリンターに送られます。",
             "Press the row's button: each press sends one request to the printer."),
        ]),
        fig("page-mech", "メンテナンスパネルの「メカニカル調整」ページ", "The \"Mechanical adjustment\" page of the maintenance panel"),
        fig("page-head-service", "メンテナンスパネルの「ヘッドメンテナンス」ページ: ヘッド交換とオフセット電圧",
            "The \"Head maintenance\" page of the maintenance panel: head exchange and offset voltages"),
        steps("ヘッドを交換する", "Exchanging a head", [
            ("「ヘッドメンテナンス」ページで [ヘッド交換開始] を押し、プリンターの指示に従ってヘッドを交換します。",
             "On the \"Head maintenance\" page press [Start head exchange] and exchange the head as the printer "
             "asks."),
            ("新しいヘッドのオフセット電圧 A と B を色ごとに入力し、[設定] を押します。",
             "Enter the new head's offset voltages A and B for its colour and press [Set]."),
            ("[ヘッド交換チェック] と [ノズルチェック] で交換の結果を印刷して確かめます。",
             "Print [Head exchange check] and [Nozzle check] to see the result."),
        ]),
    ]),
]
