"""The texts of the guidance, in English and Japanese, for every script that needs them: the bitmap
guidance pages (one text and one picture per page id), their procedures, and the step texts of the
movie guidance rows. make_guidance.py writes them into the string tables, images/make_images.py
draws a picture for each page from its scene, and the manual script may lay the same steps out.

Import it with the folder on sys.path:  from guide_texts import PROCEDURES, PAGES, STEPS
PROCEDURES: (first page, last page, family, English title, Japanese title)
PAGES: page id -> (scene, English text, Japanese text); a scene is (object, action), see make_images.py
STEPS: row -> {step: (English, Japanese)}; the question steps' texts stay in make_guidance.py."""

PROCEDURES = [
    (21011, 21011, "GLN", "Waste ink bottle check", "廃インクボトルの確認"),
    (21021, 21023, "GLN", "Wiper blade check", "ワイパーブレードの確認"),
    (21031, 21032, "GLN", "Wipe cleaning liquid check", "ワイプ洗浄液の確認"),
    (21041, 21047, "GLN", "Cap cleaning with the cleaning stick", "クリーニングスティックによるキャップ清掃"),
    (21051, 21053, "GLN", "Nozzle print check", "ノズルプリントの確認"),
    (21061, 21064, "GLN", "Head height adjustment", "ヘッド高さの調整"),
    (21071, 21076, "GLN", "Carriage base cleaning", "キャリッジ底面の清掃"),
    (21081, 21085, "GLN", "Wiper blade replacement", "ワイパーブレードの交換"),
    (21091, 21095, "GLN", "Wipe cleaning liquid replacement", "ワイプ洗浄液の交換"),
    (21101, 21106, "GLN", "Wiper sponge replacement", "ワイパースポンジの交換"),
    (21107, 21107, "XQ", "Waste ink bottle check", "廃インクボトルの確認"),
    (21108, 21110, "XQ", "Wiper blade check", "ワイパーブレードの確認"),
    (21111, 21114, "XQ", "Wipe cleaning liquid check", "ワイプ洗浄液の確認"),
    (21115, 21119, "XQ", "Spit liquid check", "スピット液の確認"),
    (21120, 21129, "XQ", "Head check", "ヘッドの確認"),
    (21130, 21134, "XQ", "Media edge guard check", "メディアエッジガードの確認"),
    (21135, 21142, "XQ", "Cap cleaning with the cleaning stick", "クリーニングスティックによるキャップ清掃"),
    (21143, 21145, "XQ", "Nozzle print check", "ノズルプリントの確認"),
    (22011, 22013, "GLN", "Feed correction from the printed pattern", "印刷パターンによる送り補正"),
    (22021, 22021, "GLN", "Bidirectional correction value", "双方向補正値"),
    (22022, 22024, "XQ", "Feed correction value", "送り補正値"),
    (22025, 22025, "XQ", "Bidirectional correction value", "双方向補正値"),
    (22026, 22028, "XQ", "Feed pattern lines", "送り補正パターンの線"),
    (23011, 23012, "GLN", "Head position correction", "ヘッド位置の補正"),
    (23021, 23022, "GLN", "Margin measurement against 15 mm", "15 mm に対する余白の測定"),
    (23023, 23024, "XQ", "Head position correction", "ヘッド位置の補正"),
    (23025, 23025, "XQ", "Margin measurement against 15 mm", "15 mm に対する余白の測定"),
]

# Page texts in the order of the procedures above: (scene, English, Japanese).
_PAGES = [
    # GLN waste ink bottle
    (("bottle", "look"), "Look at the waste ink bottle under the printer's right side. When the ink reaches the line "
     "on the label, close the stopper, replace the bottle with an empty one and dispose of the waste ink as local "
     "rules require.",
     "プリンター右側の下にある廃インクボトルを見てください。インクがラベルの線まで達していたら、ストッパーを閉じて空のボトルと"
     "交換し、廃インクは地域の規則に従って処分してください。"),
    # GLN wiper blade check
    (("cover", "open"), "Open the front cover. The carriage stays at its home position on the right; the wiper "
     "blade stands in front of the caps.",
     "フロントカバーを開けてください。キャリッジは右側のホーム位置にあり、ワイパーブレードはキャップの手前にあります。"),
    (("wiper", "look"), "Look at the wiper blade's edge. Ink crusts, fibres or a bent or torn edge keep the heads "
     "from being wiped clean.",
     "ワイパーブレードの先端を見てください。インクの固まり、繊維、曲がりや裂けがあるとヘッドがきれいに拭き取れません。"),
    (("wiper", "wipe"), "Wipe a dirty blade with a cleaning swab dipped in cleaning liquid; replace a damaged blade. "
     "Then close the front cover.",
     "汚れたブレードは洗浄液を含ませたクリーニング綿棒で拭き、傷んだブレードは交換してください。その後フロントカバーを閉じてください。"),
    # GLN wipe cleaning liquid check
    (("liquid", "look"), "Look at the window of the wipe cleaning liquid bottle at the printer's right front. The "
     "liquid must stand above the lower line.",
     "プリンター右前にあるワイプ洗浄液ボトルの窓を見てください。液面が下の線より上にあれば問題ありません。"),
    (("liquid", "pour"), "When the level is below the lower line, open the cap, pour wipe cleaning liquid up to the "
     "upper line, close the cap and wipe off any drops.",
     "液面が下の線より下のときは、キャップを開けて上の線までワイプ洗浄液を注ぎ、キャップを閉めてこぼれた液を拭き取ってください。"),
    # GLN cap cleaning with the cleaning stick
    (("panel", "press"), "On the printer's panel choose cap cleaning. The carriage moves to the left so that the caps "
     "can be reached.",
     "プリンターの操作パネルでキャップクリーニングを選んでください。キャリッジが左へ移動し、キャップに手が届くようになります。"),
    (("cover", "open"), "When the carriage has stopped, open the front cover and put on gloves.",
     "キャリッジが止まったら、フロントカバーを開けて手袋をはめてください。"),
    (("stick", "fit"), "Fit a new cleaning roller onto the cleaning stick until it clicks.",
     "クリーニングスティックに新しいクリーニングローラーをカチッと音がするまで取り付けてください。"),
    (("stick", "pour"), "Moisten the roller with a few drops of cleaning liquid. It must be damp, not dripping.",
     "ローラーに洗浄液を数滴含ませてください。しずくが垂れない程度に湿らせます。"),
    (("cap", "wipe"), "Roll the stick gently along the rim of each cap, from the rear to the front. Do not press into "
     "the caps.",
     "各キャップの縁に沿って、奥から手前へスティックを軽く転がしてください。キャップの中に押し込まないでください。"),
    (("cap", "look"), "Look at the caps: no ink crust and no fibre may stay on the rims. Roll once more where dirt is "
     "left.",
     "キャップを確認してください。縁にインクの固まりや繊維が残っていてはいけません。汚れが残っている所はもう一度転がしてください。"),
    (("cover", "close"), "Take the roller off the stick and throw it away, close the front cover and end the cap "
     "cleaning on the panel. The carriage returns over the caps.",
     "ローラーをスティックから外して捨て、フロントカバーを閉じ、操作パネルでキャップクリーニングを終了してください。キャリッジがキャップの上に戻ります。"),
    # GLN nozzle print check
    (("paper", "print"), "Load media at least 210 mm wide and press the nozzle print button. The printer prints one "
     "block of lines per head and colour.",
     "幅 210 mm 以上のメディアをセットして、ノズルプリントのボタンを押してください。ヘッドと色ごとに線のブロックが印刷されます。"),
    (("pattern", "look"), "Look at every block: each line must be there, straight and evenly spaced. The last line of "
     "a block is nozzle 254; it is marked under the block.",
     "すべてのブロックを見てください。どの線も抜けずにまっすぐ等間隔に並んでいる必要があります。ブロックの最後の線は 254 番ノズルで、ブロックの下に印があります。"),
    (("pattern", "ng"), "Missing or bent lines: run a cleaning and print again. When a line is still missing after "
     "repeated cleanings, count its number and enter it in the nozzle map of the head maintenance page.",
     "抜けや曲がりがあるときは、クリーニングを行ってもう一度印刷してください。何度クリーニングしても抜ける線は番号を数えて、ヘッドメンテナンス画面のノズルマップに入力してください。"),
    # GLN head height adjustment
    (("panel", "press"), "On the panel choose the head height menu. The carriage moves to the front so that the "
     "height levers can be reached.",
     "操作パネルでヘッド高さのメニューを選んでください。キャリッジが手前へ移動し、高さレバーに手が届くようになります。"),
    (("cover", "open"), "Open the front cover. The height lever is on the carriage's left side.",
     "フロントカバーを開けてください。高さレバーはキャリッジの左側にあります。"),
    (("head", "lever"), "Thick media: move the lever up to the high position. Thin media: move it down to the low "
     "position. It clicks in each position.",
     "厚いメディアのときはレバーを上の高い位置へ、薄いメディアのときは下の低い位置へ動かしてください。それぞれの位置でカチッと止まります。"),
    (("cover", "close"), "Close the front cover and confirm the new height on the panel. Print a nozzle print to "
     "check the result.",
     "フロントカバーを閉じて、操作パネルで新しい高さを確定してください。ノズルプリントで結果を確認してください。"),
    # GLN carriage base cleaning
    (("panel", "press"), "On the panel choose carriage cleaning. The carriage moves to the left end.",
     "操作パネルでキャリッジクリーニングを選んでください。キャリッジが左端へ移動します。"),
    (("cover", "open"), "When the carriage has stopped, open the front cover and put on gloves.",
     "キャリッジが止まったら、フロントカバーを開けて手袋をはめてください。"),
    (("swab", "pour"), "Dip a new cleaning swab in cleaning liquid.",
     "新しいクリーニング綿棒を洗浄液に浸してください。"),
    (("carriage", "wipe"), "Wipe the carriage base around the heads from the rear to the front. Never touch the "
     "nozzle surface.",
     "ヘッドの周りのキャリッジ底面を奥から手前へ拭いてください。ノズル面には絶対に触れないでください。"),
    (("carriage", "look"), "Look at the base with a torch: no ink drop and no fibre may hang from it. Use a new swab "
     "for each side.",
     "ライトを当てて底面を確認してください。インクのしずくや繊維が垂れていてはいけません。片側ごとに新しい綿棒を使ってください。"),
    (("cover", "close"), "Throw the swabs away, close the front cover and end the carriage cleaning on the panel.",
     "綿棒を捨て、フロントカバーを閉じて、操作パネルでキャリッジクリーニングを終了してください。"),
    # GLN wiper blade replacement
    (("cover", "open"), "On the panel choose wiper replacement, then open the front cover and put on gloves.",
     "操作パネルでワイパー交換を選んでから、フロントカバーを開けて手袋をはめてください。"),
    (("wiper", "remove"), "Hold the old wiper blade by its tab and pull it straight up out of its holder.",
     "古いワイパーブレードのつまみを持って、ホルダーからまっすぐ上へ引き抜いてください。"),
    (("wiper", "fit"), "Push the new blade into the holder, the sloped edge to the rear, until it stops.",
     "新しいブレードを、斜めの縁を奥側にして、止まるまでホルダーに差し込んでください。"),
    (("wiper", "ok"), "Check that the blade stands straight and level across its whole width.",
     "ブレードが全幅にわたってまっすぐ水平に立っていることを確認してください。"),
    (("cover", "close"), "Close the front cover and confirm the replacement on the panel; the blade counter starts "
     "again.",
     "フロントカバーを閉じて、操作パネルで交換を確定してください。ブレードのカウンターがリセットされます。"),
    # GLN wipe cleaning liquid replacement
    (("cover", "open"), "On the panel choose wipe liquid replacement and open the front cover.",
     "操作パネルでワイプ洗浄液の交換を選び、フロントカバーを開けてください。"),
    (("liquid", "remove"), "Turn the old wipe cleaning liquid bottle to the left and take it out.",
     "古いワイプ洗浄液ボトルを左に回して取り出してください。"),
    (("liquid", "look"), "Take the cap off the new bottle and check the seal is intact.",
     "新しいボトルのキャップを外し、封が破れていないことを確認してください。"),
    (("liquid", "fit"), "Set the new bottle in its place and turn it to the right until it stops.",
     "新しいボトルを所定の位置にセットし、止まるまで右に回してください。"),
    (("cover", "close"), "Close the front cover and confirm the replacement on the panel. Dispose of the old bottle "
     "as local rules require.",
     "フロントカバーを閉じて、操作パネルで交換を確定してください。古いボトルは地域の規則に従って処分してください。"),
    # GLN wiper sponge replacement
    (("cover", "open"), "On the panel choose wiper sponge replacement, open the front cover and put on gloves.",
     "操作パネルでワイパースポンジの交換を選び、フロントカバーを開けて手袋をはめてください。"),
    (("sponge", "remove"), "Lift the wiper sponge tray by its handle and pull it out towards you.",
     "ワイパースポンジのトレイを取っ手で持ち上げ、手前に引き出してください。"),
    (("sponge", "bag"), "Take the used sponge out of the tray and put it in a plastic bag.",
     "使用済みのスポンジをトレイから取り出し、ビニール袋に入れてください。"),
    (("sponge", "wipe"), "Wipe the tray clean with a cloth.",
     "トレイを布できれいに拭いてください。"),
    (("sponge", "fit"), "Lay the new sponge flat in the tray and push the tray back until it locks.",
     "新しいスポンジをトレイに平らに置き、トレイをロックするまで押し戻してください。"),
    (("cover", "close"), "Close the front cover and confirm the replacement on the panel.",
     "フロントカバーを閉じて、操作パネルで交換を確定してください。"),
    # XQ waste ink bottle
    (("bottle", "look"), "Look at the waste ink bottle at the printer's lower right. When the ink reaches the line on "
     "the label, close the stopper, replace the bottle with an empty one and dispose of the waste ink as local rules "
     "require.",
     "プリンター右下の廃インクボトルを見てください。インクがラベルの線まで達していたら、ストッパーを閉じて空のボトルと交換し、廃インクは地域の規則に従って処分してください。"),
    # XQ wiper blade check
    (("cover", "open"), "Open the front cover. The wiper blade stands in front of the caps at the right end.",
     "フロントカバーを開けてください。ワイパーブレードは右端のキャップの手前にあります。"),
    (("wiper", "look"), "Look at the wiper blade's edge for ink crusts, fibres, bends and tears.",
     "ワイパーブレードの先端に、インクの固まり、繊維、曲がり、裂けがないか見てください。"),
    (("wiper", "wipe"), "Wipe a dirty blade with a swab dipped in cleaning liquid; replace a damaged one. Close the "
     "front cover.",
     "汚れたブレードは洗浄液を含ませた綿棒で拭き、傷んだブレードは交換してください。フロントカバーを閉じてください。"),
    # XQ wipe cleaning liquid check
    (("cover", "open"), "Open the front cover. The wipe cleaning liquid tank is beside the wiper unit.",
     "フロントカバーを開けてください。ワイプ洗浄液タンクはワイパーユニットの横にあります。"),
    (("liquid", "look"), "Look at the level in the tank's window. Above the lower line, nothing is to be done.",
     "タンクの窓で液面を見てください。下の線より上なら作業は不要です。"),
    (("liquid", "pour"), "Below the lower line: open the tank's cap and pour wipe cleaning liquid up to the upper "
     "line.",
     "下の線より下なら、タンクのキャップを開けて上の線までワイプ洗浄液を注いでください。"),
    (("cover", "close"), "Close the cap, wipe off any drops and close the front cover.",
     "キャップを閉め、こぼれた液を拭き取り、フロントカバーを閉じてください。"),
    # XQ spit liquid check
    (("cover", "open"), "Open the front cover. The spit liquid tank is at the left end of the carriage path.",
     "フロントカバーを開けてください。スピット液タンクはキャリッジ通路の左端にあります。"),
    (("spit", "look"), "Look at the level in the spit liquid tank's window.",
     "スピット液タンクの窓で液面を見てください。"),
    (("spit", "remove"), "When it is below the lower line, open the tank's cap.",
     "液面が下の線より下のときは、タンクのキャップを開けてください。"),
    (("spit", "pour"), "Pour spit liquid up to the upper line, slowly so that it does not foam.",
     "泡立たないようにゆっくりと、上の線までスピット液を注いでください。"),
    (("cover", "close"), "Close the cap, wipe off any drops and close the front cover.",
     "キャップを閉め、こぼれた液を拭き取り、フロントカバーを閉じてください。"),
    # XQ head check
    (("panel", "press"), "On the panel choose head check. The carriage moves to the front so that the heads can be "
     "seen from below.",
     "操作パネルでヘッドの確認を選んでください。キャリッジが手前へ移動し、ヘッドを下から見られるようになります。"),
    (("cover", "open"), "When the carriage has stopped, open the front cover.",
     "キャリッジが止まったら、フロントカバーを開けてください。"),
    (("mirror", "look"), "Hold the inspection mirror under the carriage and shine a torch on the heads.",
     "点検ミラーをキャリッジの下にかざし、ヘッドにライトを当ててください。"),
    (("head", "look"), "Look at the first head's nozzle plate: ink drops, fibres or dust on it cause missing lines.",
     "1 番目のヘッドのノズルプレートを見てください。インクのしずく、繊維、ほこりがあると線が抜けます。"),
    (("mirror", "remove"), "Move the mirror to the next heads and look at each nozzle plate the same way.",
     "ミラーを次のヘッドへ動かし、同じようにノズルプレートを見てください。"),
    (("carriage", "look"), "Look at the head guard around the heads for ink crusts.",
     "ヘッドの周りのヘッドガードにインクの固まりがないか見てください。"),
    (("swab", "pour"), "Found dirt on the guard: put on gloves and dip a cleaning swab in cleaning liquid.",
     "ガードに汚れがあれば、手袋をはめてクリーニング綿棒を洗浄液に浸してください。"),
    (("head", "wipe"), "Wipe the head guard gently with the swab. Never touch the nozzle plates.",
     "綿棒でヘッドガードを軽く拭いてください。ノズルプレートには絶対に触れないでください。"),
    (("cover", "close"), "Take the mirror and the swabs out and close the front cover; the carriage returns to its "
     "home position.",
     "ミラーと綿棒を取り出してフロントカバーを閉じてください。キャリッジがホーム位置に戻ります。"),
    (("paper", "print"), "Print a nozzle print and check that every line is there.",
     "ノズルプリントを印刷して、すべての線があることを確認してください。"),
    # XQ media edge guard check
    (("cover", "open"), "Open the front cover. The media edge guards lie over both edges of the media on the platen.",
     "フロントカバーを開けてください。メディアエッジガードはプラテン上のメディアの両端にかぶさっています。"),
    (("guard", "look"), "Look at the guards: bent guards, ink or fibres on them touch the heads.",
     "ガードを見てください。曲がっていたり、インクや繊維が付いていたりするとヘッドに触れます。"),
    (("guard", "remove"), "Slide each guard to the platen's end and lift it off.",
     "各ガードをプラテンの端までスライドさせて、持ち上げて外してください。"),
    (("guard", "wipe"), "Wipe the guards with a cloth dampened with cleaning liquid and let them dry.",
     "洗浄液で湿らせた布でガードを拭き、乾かしてください。"),
    (("guard", "fit"), "Put the guards back over the media edges so that they do not ride on the media, and close "
     "the front cover.",
     "メディアに乗り上げないようにガードをメディアの両端に戻し、フロントカバーを閉じてください。"),
    # XQ cap cleaning with the cleaning stick
    (("panel", "press"), "On the panel choose cap cleaning. The carriage moves aside so that the caps can be reached.",
     "操作パネルでキャップクリーニングを選んでください。キャリッジが移動し、キャップに手が届くようになります。"),
    (("cover", "open"), "When the carriage has stopped, open the front cover.",
     "キャリッジが止まったら、フロントカバーを開けてください。"),
    (("gloves", "fit"), "Put on gloves so that no skin oil gets on the caps.",
     "キャップに皮脂が付かないように、手袋をはめてください。"),
    (("stick", "fit"), "Fit a new cleaning roller onto the cleaning stick until it clicks.",
     "クリーニングスティックに新しいクリーニングローラーをカチッと音がするまで取り付けてください。"),
    (("stick", "pour"), "Moisten the roller with a few drops of cleaning liquid.",
     "ローラーに洗浄液を数滴含ませてください。"),
    (("cap", "wipe"), "Roll the stick along the rims of the first row of caps, from the rear to the front.",
     "1 列目のキャップの縁に沿って、奥から手前へスティックを転がしてください。"),
    (("stick", "wipe"), "Roll it along the second row of caps the same way. Do not press into the caps.",
     "2 列目のキャップも同じように転がしてください。キャップの中に押し込まないでください。"),
    (("cover", "close"), "Check that no fibre is left, throw the roller away, close the front cover and end the cap "
     "cleaning on the panel.",
     "繊維が残っていないことを確認し、ローラーを捨て、フロントカバーを閉じて、操作パネルでキャップクリーニングを終了してください。"),
    # XQ nozzle print check
    (("paper", "print"), "Load media at least 297 mm wide and press the nozzle print button. The printer prints one "
     "block of lines per head and colour.",
     "幅 297 mm 以上のメディアをセットして、ノズルプリントのボタンを押してください。ヘッドと色ごとに線のブロックが印刷されます。"),
    (("pattern", "look"), "Look at every block: each line must be there, straight and evenly spaced. The last line of "
     "a block is nozzle 508; it is marked under the block.",
     "すべてのブロックを見てください。どの線も抜けずにまっすぐ等間隔に並んでいる必要があります。ブロックの最後の線は 508 番ノズルで、ブロックの下に印があります。"),
    (("pattern", "ng"), "Missing or bent lines: run a cleaning and print again. When a line is still missing after "
     "repeated cleanings, count its number and enter it in the nozzle map of the head maintenance page.",
     "抜けや曲がりがあるときは、クリーニングを行ってもう一度印刷してください。何度クリーニングしても抜ける線は番号を数えて、ヘッドメンテナンス画面のノズルマップに入力してください。"),
    # GLN feed correction from the printed pattern
    (("paper", "print"), "Load the media you will print on and press Print pattern. The printer prints the feed "
     "pattern: a row of numbered blocks.",
     "印刷に使うメディアをセットして、パターン印刷を押してください。番号の付いたブロックが並んだ送り補正パターンが印刷されます。"),
    (("pattern", "look"), "Find the block in which the bands neither overlap (dark line) nor leave a gap (white "
     "line).",
     "帯が重なって濃い線になったり、すき間が白い線になったりしていないブロックを探してください。"),
    (("pattern", "enter"), "Enter that block's number as the correction value and press Set. Print the pattern again "
     "to check that block 0 is now the best one.",
     "そのブロックの番号を補正値として入力し、設定を押してください。もう一度パターンを印刷して、0 のブロックが最もよくなったことを確認してください。"),
    # GLN bidirectional correction value
    (("pattern", "enter"), "Print the bidirectional pattern, find the block whose lines printed to the left and to "
     "the right line up best, and enter its number as the correction value.",
     "双方向補正パターンを印刷し、左向きと右向きに印刷された線が最もよくそろっているブロックを探して、その番号を補正値として入力してください。"),
    # XQ feed correction value
    (("paper", "print"), "Load the media you will print on and press Print pattern to print the feed pattern.",
     "印刷に使うメディアをセットし、パターン印刷を押して送り補正パターンを印刷してください。"),
    (("pattern", "look"), "Find the block in which the bands neither overlap nor leave a gap.",
     "帯が重ならず、すき間もできていないブロックを探してください。"),
    (("pattern", "enter"), "Enter that block's number as the feed correction value and press Set.",
     "そのブロックの番号を送り補正値として入力し、設定を押してください。"),
    # XQ bidirectional correction value
    (("pattern", "enter"), "Print the bidirectional pattern, find the block whose lines printed in both directions "
     "line up best, and enter its number as the correction value.",
     "双方向補正パターンを印刷し、両方向に印刷された線が最もよくそろっているブロックを探して、その番号を補正値として入力してください。"),
    # XQ feed pattern lines
    (("paper", "print"), "Choose how many lines the feed pattern has and press Print pattern.",
     "送り補正パターンの線の数を選んで、パターン印刷を押してください。"),
    (("pattern", "look"), "More lines show the feed over a longer length of media; use them for long prints.",
     "線を多くすると、より長い区間の送りが分かります。長尺の印刷ではこちらを使ってください。"),
    (("pattern", "enter"), "Find the line pair that joins without a gap and enter its number as the correction value.",
     "すき間なくつながっている線の組を探して、その番号を補正値として入力してください。"),
    # GLN head position correction
    (("paper", "print"), "Press Print pattern. The printer prints the head position pattern: lines from each head "
     "next to those of the reference head.",
     "パターン印刷を押してください。基準ヘッドの線の横に各ヘッドの線が並んだヘッド位置パターンが印刷されます。"),
    (("pattern", "enter"), "For each head, find the block in which its lines meet the reference lines exactly and "
     "enter that number in the head's field.",
     "ヘッドごとに、その線が基準の線とぴったり合っているブロックを探し、その番号をヘッドの欄に入力してください。"),
    # GLN margin measurement against 15 mm
    (("paper", "print"), "Press Print pattern. The printer prints a frame that should stand 15 mm from the media's "
     "edges.",
     "パターン印刷を押してください。メディアの端から 15 mm の位置に枠が印刷されます。"),
    (("ruler", "measure"), "Measure the distance from the media's edge to the frame with a ruler and enter the "
     "difference from 15 mm (e.g. 15.5 mm measured: enter 0.5).",
     "定規でメディアの端から枠までの距離を測り、15 mm との差を入力してください（例：15.5 mm なら 0.5 と入力）。"),
    # XQ head position correction
    (("paper", "print"), "Press Print pattern to print the head position pattern.",
     "パターン印刷を押して、ヘッド位置パターンを印刷してください。"),
    (("pattern", "enter"), "For each head, find the block whose lines meet the reference lines exactly and enter its "
     "number in the head's field.",
     "ヘッドごとに、線が基準の線とぴったり合っているブロックを探し、その番号をヘッドの欄に入力してください。"),
    # XQ margin measurement against 15 mm
    (("ruler", "measure"), "Print the margin pattern, measure from the media's edge to the printed frame with a ruler "
     "and enter the difference from 15 mm.",
     "余白パターンを印刷し、定規でメディアの端から印刷された枠までを測って、15 mm との差を入力してください。"),
]


def _pages():
    ids = [p for first, last, *_ in PROCEDURES for p in range(first, last + 1)]
    assert len(ids) == len(_PAGES), (len(ids), len(_PAGES))
    return dict(zip(ids, _PAGES))


PAGES = _pages()


# --- movie guidance steps ------------------------------------------------------------------------
def _seq(first, pairs):
    """Steps first, first+1, ... from a list of (English, Japanese)."""
    return {first + i: p for i, p in enumerate(pairs)}


OPEN = ("Open the front cover.", "フロントカバーを開けてください。")
CLOSE = ("Close the front cover.", "フロントカバーを閉じてください。")
CLOSE_NEXT = ("Close the front cover and press Next.", "フロントカバーを閉じて、［次へ］を押してください。")
GLOVES = ("Put on gloves.", "手袋をはめてください。")


def _moving(what_en, what_ja):
    return (f"The printer moves {what_en}. Wait until it has stopped and Next can be pressed.",
            f"プリンターが{what_ja}移動します。止まって［次へ］が押せるようになるまでお待ちください。")


def _execute(what_en, what_ja):
    return (f"Press Execute: the printer moves {what_en}. Wait until it has stopped, then press Next.",
            f"［実行］を押してください。プリンターが{what_ja}移動します。止まってから［次へ］を押してください。")


_PREPARE_ROLL = [
    ("Have the roll media, the two roll flanges and a cutter at hand.",
     "ロールメディア、ロールフランジ 2 個、カッターを用意してください。"),
    ("Take the roll out of its wrapping; hold it by the core ends, not by the printing side.",
     "ロールを包装から取り出してください。印刷面ではなく紙管の両端を持ってください。"),
    ("Check that the roll's leading edge is cut straight; cut it again if needed.",
     "ロールの先端がまっすぐ切れていることを確認し、必要なら切り直してください。"),
    ("Push a roll flange into each end of the core as far as it goes.",
     "紙管の両端にロールフランジを奥まで差し込んでください。"),
    ("Tighten the flanges' knobs so that they do not slip in the core.",
     "フランジが紙管の中で滑らないように、ノブを締めてください。"),
]
_BANNER_ROLL = [
    ("Banner: peel off the tape that holds the banner's leading edge.",
     "ターポリン：先端を留めているテープをはがしてください。"),
    ("Banner: flatten a curled leading edge by hand.",
     "ターポリン：先端が反っていたら手で平らにしてください。"),
    ("Banner: wipe dust off the printing side with a dry cloth.",
     "ターポリン：乾いた布で印刷面のほこりを拭き取ってください。"),
]
_ROLL_DOWN = ("Put the roll down in front of the feed side, printing side out.",
              "印刷面を外側にして、ロールを給紙側の前に置いてください。")
_ROLL_READY = ("The roll is ready. Press Next.", "ロールの準備ができました。［次へ］を押してください。")
_LOAD_ROLL = [
    ("Lift the roll with both hands by its flanges.", "ロールの両側のフランジを持って持ち上げてください。"),
    ("Carry it to the roll holders on the feed side.", "給紙側のロールホルダーまで運んでください。"),
    ("Set the flanges' shafts into the roll holders.", "フランジの軸をロールホルダーにのせてください。"),
    ("Slide the holders so that the roll sits in the middle.", "ロールが中央に来るようにホルダーをスライドさせてください。"),
    ("Lower the holders' lock levers to hold the roll.", "ホルダーのロックレバーを下げてロールを固定してください。"),
]
_SET_MEDIA = [
    OPEN,
    ("Lift the media lever to open the pinch rollers.", "メディアレバーを上げてピンチローラーを開いてください。"),
    ("Unroll about one metre of media from the roll.", "ロールからメディアを約 1 m 引き出してください。"),
    ("Pass the leading edge under the feed roller from the rear.", "先端を後ろから送りローラーの下に通してください。"),
    ("Push the media in until it comes out over the platen.", "プラテンの上に出てくるまでメディアを押し込んでください。"),
    ("Pull the leading edge down to the front of the platen.", "先端をプラテンの手前まで引き出してください。"),
    ("Align the media's right edge with the guide line on the platen.", "メディアの右端をプラテンのガイド線に合わせてください。"),
    ("Check that the media runs straight from the roll to the platen.", "ロールからプラテンまでメディアがまっすぐ通っていることを確認してください。"),
    ("Turn the roll back by hand to take up the slack at the rear.", "ロールを手で巻き戻して、後ろ側のたるみを取ってください。"),
    ("Pull the media gently at the front so that it lies flat.", "手前でメディアを軽く引いて、平らにしてください。"),
    ("Check that the roll turns freely in its holders.", "ロールがホルダーの中で自由に回ることを確認してください。"),
    ("Lower the media lever.", "メディアレバーを下げてください。"),
    ("Set the media edge guards over both media edges.", "メディアエッジガードをメディアの両端にかぶせてください。"),
    CLOSE_NEXT,
]
_SELECT_MEDIA = [
    ("On the printer's panel, choose the media type you loaded.", "プリンターの操作パネルで、セットしたメディアの種類を選んでください。"),
    ("Enter the roll's width, or let the printer measure it.", "ロールの幅を入力するか、プリンターに測らせてください。"),
    ("Confirm on the panel; the printer checks the media. Press Next.", "操作パネルで確定すると、プリンターがメディアを確認します。［次へ］を押してください。"),
]
_SLACK = [
    ("Press the feed key on the panel to feed the media.", "操作パネルの送りキーを押してメディアを送ってください。"),
    ("Vinyl or paper: feed until the media hangs about 30 cm below the platen.",
     "塩ビ・紙：プラテンから約 30 cm 垂れ下がるまでメディアを送ってください。"),
    ("Banner: feed until the banner hangs about 50 cm below the platen.",
     "ターポリン：プラテンから約 50 cm 垂れ下がるまで送ってください。"),
    ("Vinyl or paper: make a slack of the same depth on the feed side.",
     "塩ビ・紙：給紙側にも同じ深さのたるみを作ってください。"),
    ("Banner: make the slack on the feed side deeper, about 50 cm.",
     "ターポリン：給紙側のたるみを約 50 cm と深めに作ってください。"),
    ("Check that the slack loop hangs freely and does not touch the floor.",
     "たるみが自由に垂れ下がり、床に触れていないことを確認してください。"),
    ("Check that both media edges run straight.", "メディアの両端がまっすぐ通っていることを確認してください。"),
    ("Make sure nothing stands in the media's way.", "メディアの通り道に物がないことを確認してください。"),
    ("The slack buffer is made. Press Next.", "たるみができました。［次へ］を押してください。"),
]
_LOADED = [("The media is loaded and ready for printing. Press Next.",
            "メディアのセットが完了し、印刷できます。［次へ］を押してください。")]
_CORE = [
    ("Have an empty paper core as wide as the media and adhesive tape at hand.",
     "メディアと同じ幅の空の紙管と粘着テープを用意してください。"),
    ("Check that the core is neither dented nor bent.", "紙管にへこみや曲がりがないことを確認してください。"),
    ("Remove old tape and dust from the core's surface.", "紙管の表面から古いテープとほこりを取り除いてください。"),
    ("Mark the core's middle with a pen.", "紙管の中央にペンで印を付けてください。"),
    ("Feed the media until its end reaches the take-up unit.", "メディアの先端が巻き取りユニットに届くまで送ってください。"),
    ("Check that the media's end is cut straight.", "メディアの先端がまっすぐ切れていることを確認してください。"),
    ("Cut it again along the cutter groove if needed.", "必要ならカッター溝に沿って切り直してください。"),
    ("Lower the take-up unit's core holders.", "巻き取りユニットの紙管ホルダーを下げてください。"),
    ("Open the core holders' locks.", "紙管ホルダーのロックを外してください。"),
    ("Slide the holders apart a little wider than the core.", "ホルダーの間隔を紙管より少し広げてください。"),
]
_CORE_READY = ("The paper core is ready. Press Next.", "紙管の準備ができました。［次へ］を押してください。")
_SET_CORE = [
    ("Hold the paper core between the take-up unit's holders.", "紙管を巻き取りユニットのホルダーの間に持ってください。"),
    ("Line the core's middle mark up with the media's middle.", "紙管の中央の印をメディアの中央に合わせてください。"),
    ("Push the holders into the core ends and lock them.", "ホルダーを紙管の両端に差し込んでロックしてください。"),
]
_ATTACH = [
    ("Feed the media until it reaches the paper core.", "メディアが紙管に届くまで送ってください。"),
    ("Pull the middle of the media's end down to the core.", "メディア先端の中央を紙管まで引き下ろしてください。"),
    ("Tape the middle of the media's end to the core.", "メディア先端の中央を紙管にテープで貼ってください。"),
    ("Pull the media taut and tape its left end.", "メディアをぴんと張って、左端をテープで貼ってください。"),
    ("Tape the right end the same way.", "右端も同じように貼ってください。"),
    ("Turn the core by hand once so that the media is wound on.", "紙管を手で 1 回転させて、メディアを巻き付けてください。"),
    ("Check that the media winds on straight. Press Next.", "メディアがまっすぐ巻き付いていることを確認して、［次へ］を押してください。"),
]
_TENSION = [
    ("Set the take-up unit's switch to the winding direction you chose.", "巻き取りユニットのスイッチを、選んだ巻き取り方向にしてください。"),
    ("Feed the media until it hangs down to the tension bar's height.", "メディアがテンションバーの高さまで垂れるまで送ってください。"),
    ("Lower the tension bar gently onto the media's loop.", "テンションバーをメディアのたるみの上に静かに下ろしてください。"),
    ("Check that the bar lies across the whole width of the media.", "バーがメディアの全幅にかかっていることを確認してください。"),
    ("Press the feed key to make the loop a little deeper.", "送りキーを押して、たるみを少し深くしてください。"),
    ("Check that the tension bar hangs level.", "テンションバーが水平に下がっていることを確認してください。"),
    ("Set the take-up unit to automatic.", "巻き取りユニットを自動にしてください。"),
    ("Check that the core winds as the media comes out. Press Next.", "メディアが出てくるのに合わせて紙管が巻き取ることを確認して、［次へ］を押してください。"),
]
_TAKE_UP_DONE = [("The take-up unit is attached. Press Next.", "巻き取りユニットの取り付けが完了しました。［次へ］を押してください。")]
_FLANGE = [
    ("Take the take-up unit's two paper core flanges.", "巻き取りユニットの紙管フランジを 2 個用意してください。"),
    ("Push a flange into each end of the paper core.", "紙管の両端にフランジを差し込んでください。"),
    ("Turn the flange knobs to hold the core.", "フランジのノブを回して紙管を固定してください。"),
    ("Check that the core does not slip on the flanges.", "紙管がフランジの上で滑らないことを確認してください。"),
    ("Set the core with its flanges on the take-up unit's arms.", "フランジ付きの紙管を巻き取りユニットのアームにのせてください。"),
    ("Slide the arms so that the core lines up with the media.", "紙管がメディアに合うようにアームをスライドさせてください。"),
    ("Lock the arms.", "アームをロックしてください。"),
    ("Turn the core by hand to check that it turns freely.", "紙管を手で回して、自由に回ることを確認してください。"),
]
_REMOVE_OUT = [
    ("Feed the media until the printed part has passed the cutter.", "印刷した部分がカッターを過ぎるまでメディアを送ってください。"),
    ("Lift the tension bar to its upper position.", "テンションバーを上の位置まで上げてください。"),
    ("Cut the media along the cutter groove.", "カッター溝に沿ってメディアを切ってください。"),
    ("Hold the cut end so that it does not fall.", "切った端が落ちないように持ってください。"),
    ("Wind the rest of the media onto the core with the take-up switch.", "巻き取りスイッチで残りのメディアを紙管に巻き取ってください。"),
    ("Check that the end is wound on completely.", "端まで完全に巻き取られたことを確認してください。"),
    ("Set the take-up unit's switch to off.", "巻き取りユニットのスイッチを切にしてください。"),
    ("Clear the space in front of the take-up unit.", "巻き取りユニットの前を空けてください。"),
    ("Unlock the take-up unit's core holders.", "巻き取りユニットの紙管ホルダーのロックを外してください。"),
    ("Hold the wound roll with both hands.", "巻き取ったロールを両手で持ってください。"),
    ("Pull the holders out of the core ends.", "ホルダーを紙管の両端から抜いてください。"),
    ("Lift the roll off the take-up unit.", "ロールを巻き取りユニットから持ち上げて外してください。"),
    ("Put the roll down on a clean surface.", "ロールを清潔な場所に置いてください。"),
    ("Take the flanges out of the core, if any.", "紙管にフランジがあれば外してください。"),
    ("Put the printed roll in a bag against dust.", "印刷したロールをほこりよけの袋に入れてください。"),
    ("Push the core holders back to their places.", "紙管ホルダーを元の位置に戻してください。"),
    ("Lower the tension bar back.", "テンションバーを元に戻してください。"),
    ("The output side is clear. Press Next.", "排紙側の取り外しが完了しました。［次へ］を押してください。"),
]
_REMOVE_FEED = [
    ("Open the front cover and lift the media lever.", "フロントカバーを開けて、メディアレバーを上げてください。"),
    ("Pull the media's end back out of the printer towards the rear.", "メディアの端を後ろ側へプリンターから引き抜いてください。"),
    ("Take up the slack by turning the roll back.", "ロールを巻き戻してたるみを取ってください。"),
    ("Wind the media back onto its roll.", "メディアをロールに巻き戻してください。"),
    ("Tape the media's end to the roll.", "メディアの端をロールにテープで留めてください。"),
    ("Unlock the holders and lift the roll off.", "ホルダーのロックを外して、ロールを持ち上げて外してください。"),
    ("Lower the media lever and close the front cover.", "メディアレバーを下げて、フロントカバーを閉じてください。"),
]
_REMOVED = [("The media is removed. Press Next.", "メディアの取り外しが完了しました。［次へ］を押してください。")]
_FEED_PATTERN = [
    ("Check that the media you will print on is loaded straight.", "印刷に使うメディアがまっすぐセットされていることを確認してください。"),
    ("On the printer's panel, open the adjustment menu.", "プリンターの操作パネルで調整メニューを開いてください。"),
    ("Choose feed adjustment.", "送り補正を選んでください。"),
    ("Start the pattern print on the panel.", "操作パネルでパターン印刷を開始してください。"),
    ("Wait until the pattern is printed.", "パターンが印刷されるまでお待ちください。"),
    ("Find the block in which the bands neither overlap nor leave a gap.", "帯が重ならず、すき間もないブロックを探してください。"),
    ("Read the number printed under that block.", "そのブロックの下に印刷された番号を読んでください。"),
    ("Enter that number on the panel.", "その番号を操作パネルで入力してください。"),
    ("Print the pattern once more: block 0 must now be the best one.", "もう一度パターンを印刷してください。今度は 0 のブロックが最もよくなります。"),
    ("The feed adjustment is done. Press Next.", "送り補正が完了しました。［次へ］を押してください。"),
]

STEPS = {
    0: _seq(1, [
        ("Put on gloves and open the front cover.", "手袋をはめて、フロントカバーを開けてください。"),
        ("Lift the sheet cleaning unit off the wiper unit.", "シートクリーニングユニットをワイパーユニットから持ち上げて外してください。"),
        ("Take the used cleaning sheet off its holder and throw it away.", "使用済みのクリーニングシートをホルダーから外して捨ててください。"),
        ("Wipe the ink off the holder with a cloth.", "ホルダーのインクを布で拭き取ってください。"),
        ("Check that nothing is left on the wiper unit and close the front cover.", "ワイパーユニットに何も残っていないことを確認して、フロントカバーを閉じてください。"),
        ("Take off the gloves and put the sheet cleaning parts in their box.", "手袋を外し、シートクリーニング部品を箱にしまってください。"),
        ("The sheet cleaning parts are removed. Press Next.", "シートクリーニング部品の取り外しが完了しました。［次へ］を押してください。"),
    ]),
    1: {3: ("Lift the media lever and smooth the media by hand from the middle towards both edges.",
            "メディアレバーを上げて、メディアを中央から両端へ手でならしてください。"),
        4: ("Lower the media lever and check that the media lies flat on the platen.",
            "メディアレバーを下げて、メディアがプラテンの上に平らになっていることを確認してください。"),
        6: ("The media lies flat. Close the front cover and press Next.",
            "メディアは平らです。フロントカバーを閉じて、［次へ］を押してください。")},
    2: _seq(2, [
        ("Open the front cover. The spit unit sits at the right end of the platen.", "フロントカバーを開けてください。スピットユニットはプラテンの右端にあります。"),
        ("Pull the tube off the spit unit.", "スピットユニットからチューブを外してください。"),
        ("Loosen the two screws that hold the spit unit.", "スピットユニットを固定している 2 本のねじを緩めてください。"),
        ("Lift the old spit unit out and put it in the new unit's bag.", "古いスピットユニットを持ち上げて取り出し、新しいユニットの袋に入れてください。"),
        ("Set the new spit unit in its place, the tube side to the rear.", "新しいスピットユニットを、チューブ側を奥にして取り付けてください。"),
        ("Tighten the two screws.", "2 本のねじを締めてください。"),
        ("Push the tube onto the spit unit again.", "チューブをスピットユニットに差し込み直してください。"),
        ("Check that the tube is not bent, take off the gloves and press Next.", "チューブが折れていないことを確認し、手袋を外して［次へ］を押してください。"),
        ("Open the front cover. The spit case sits under the spit unit.", "フロントカバーを開けてください。スピットケースはスピットユニットの下にあります。"),
        ("Pull the spit case forward out of its holder.", "スピットケースを手前に引いてホルダーから取り出してください。"),
        ("Dispose of the old spit case's liquid as local rules require.", "古いスピットケースの液は地域の規則に従って処分してください。"),
        ("Put on gloves and wipe the holder with a cloth.", "手袋をはめて、ホルダーを布で拭いてください。"),
        ("Unpack the new spit case.", "新しいスピットケースを開封してください。"),
        ("Push the new spit case into the holder until it stops.", "新しいスピットケースを止まるまでホルダーに押し込んでください。"),
        ("Check that the new spit case sits level.", "新しいスピットケースが水平に収まっていることを確認してください。"),
        ("Now fill the spit liquid: have the spit liquid bottle at hand.", "続いてスピット液を補充します。スピット液ボトルを用意してください。"),
        ("Open the cap of the spit liquid tank.", "スピット液タンクのキャップを開けてください。"),
        ("Pour spit liquid slowly up to the upper line of the tank.", "タンクの上の線までスピット液をゆっくり注いでください。"),
        ("Close the tank's cap and the bottle; wipe off any drops.", "タンクのキャップとボトルを閉め、こぼれた液を拭き取ってください。"),
        CLOSE,
        ("The replacement is complete. Press Next.", "交換が完了しました。［次へ］を押してください。"),
    ]),
    3: {1: OPEN, 2: _moving("the carriage to its maintenance position", "キャリッジをメンテナンス位置へ"),
        **_seq(4, [
            ("Open the filter cover on the printer's left side.", "プリンター左側のフィルターカバーを開けてください。"),
            ("Pull the left dust filter out of its frame.", "左のダストフィルターを枠から引き出してください。"),
            ("Find the front mark on the new dust filter.", "新しいダストフィルターの表の印を確かめてください。"),
            ("Slide the new filter into the frame, front mark outwards.", "表の印を外側にして、新しいフィルターを枠に差し込んでください。"),
            ("Push the filter until it clicks into place.", "カチッと音がするまでフィルターを押し込んでください。"),
            ("Close the left filter cover.", "左のフィルターカバーを閉じてください。"),
            ("Open the filter cover on the printer's right side.", "プリンター右側のフィルターカバーを開けてください。"),
            ("Pull the right dust filter out.", "右のダストフィルターを引き出してください。"),
            ("Slide the new filter in, front mark outwards.", "表の印を外側にして、新しいフィルターを差し込んでください。"),
            ("Close the right filter cover.", "右のフィルターカバーを閉じてください。"),
            ("Put the old filters in a bag and dispose of them as local rules require.", "古いフィルターは袋に入れ、地域の規則に従って処分してください。"),
        ]), 16: CLOSE_NEXT},
    4: {1: OPEN, **_seq(3, [
        ("Turn the knob of the exhaust fan cover at the rear and take the cover off.", "背面の排気ファンカバーのノブを回して、カバーを外してください。"),
        ("Pull the exhaust fan filter out of the cover.", "カバーから排気ファンフィルターを取り出してください。"),
        ("Take the new exhaust fan filter out of its bag.", "新しい排気ファンフィルターを袋から取り出してください。"),
        ("Set the new filter in the cover, the mesh side towards the fan.", "網の面をファン側にして、新しいフィルターをカバーにセットしてください。"),
        ("Fit the cover back and turn the knob until it locks.", "カバーを戻し、ロックするまでノブを回してください。"),
        ("Dispose of the old filter as local rules require.", "古いフィルターは地域の規則に従って処分してください。"),
        ("Check that the cover sits flat and nothing is loose.", "カバーが浮かずに取り付けられ、緩みがないことを確認してください。"),
    ]), 11: CLOSE_NEXT},
    5: {1: ("The printer stops its motors for the cleaning. When Next can be pressed, take a soft cloth and press Next.",
            "清掃のためにプリンターがモーターを止めます。［次へ］が押せるようになったら、柔らかい布を用意して［次へ］を押してください。"),
        2: ("Dampen the cloth with water, wring it out well and wipe the dirt off the covers and the panel.",
            "布を水で湿らせてよく絞り、カバーと操作パネルの汚れを拭き取ってください。"),
        3: ("Wipe the covers dry with a soft dry cloth.", "柔らかい乾いた布でカバーを拭いて乾かしてください。")},
    6: {1: OPEN, 2: _moving("the carriage to the front", "キャリッジを手前へ"),
        4: ("Wipe the carriage's sides and lower frame with a damp cloth. Do not touch the nozzle surface.",
            "湿らせた布でキャリッジの側面と下の枠を拭いてください。ノズル面には触れないでください。"),
        5: ("Wipe the carriage dry with a dry cloth.", "乾いた布でキャリッジを拭いて乾かしてください。"),
        6: CLOSE_NEXT},
    7: {1: OPEN, 2: _moving("the carriage away from the wiper", "キャリッジをワイパーから離れた位置へ"), **_seq(4, [
        ("Pull the wiper blade straight up out of the wiper unit.", "ワイパーブレードをワイパーユニットからまっすぐ上に引き抜いてください。"),
        ("Dispose of the old blade.", "古いブレードを処分してください。"),
        ("Take the new wiper blade out of its bag; hold it by the tab.", "新しいワイパーブレードを袋から出し、つまみを持ってください。"),
        ("Push the new blade into the wiper unit's slot, the sloped edge to the rear, until it stops.", "斜めの縁を奥にして、新しいブレードを止まるまでワイパーユニットの溝に差し込んでください。"),
        ("Check that the blade stands straight and level.", "ブレードがまっすぐ水平に立っていることを確認してください。"),
        ("Take your hands and tools out of the printer.", "プリンターの中から手と工具を出してください。"),
        CLOSE_NEXT])},
    8: {1: OPEN, 2: _moving("the carriage away from the wiper", "キャリッジをワイパーから離れた位置へ"),
        3: ("Look at the window of the wiper cleaning liquid tank beside the wiper unit.", "ワイパーユニットの横にあるワイパー洗浄液タンクの窓を見てください。"),
        5: ("Open the tank's cap and pour wiper cleaning liquid up to the upper line.", "タンクのキャップを開けて、上の線までワイパー洗浄液を注いでください。"),
        6: ("Close the cap and wipe off any liquid that ran over.", "キャップを閉め、あふれた液を拭き取ってください。"),
        7: CLOSE, 8: ("The wiper cleaning liquid is checked. Press Next.", "ワイパー洗浄液の確認が完了しました。［次へ］を押してください。")},
    9: {1: OPEN, 2: _moving("the carriage away from the spit unit", "キャリッジをスピットユニットから離れた位置へ"),
        3: ("Look at the level in the spit liquid tank at the right end of the platen.", "プラテン右端のスピット液タンクの液面を見てください。"),
        5: ("Open the cap of the spit liquid tank.", "スピット液タンクのキャップを開けてください。"),
        6: ("Pour spit liquid up to the upper line, then close the cap.", "上の線までスピット液を注いでから、キャップを閉めてください。"),
        7: CLOSE, 8: ("The spit liquid is checked. Press Next.", "スピット液の確認が完了しました。［次へ］を押してください。")},
    10: {1: OPEN, 2: _moving("the carriage to its home position", "キャリッジをホーム位置へ"), **_seq(4, [
        ("Slide the media edge guards to the ends of the platen.", "メディアエッジガードをプラテンの端までスライドさせてください。"),
        ("Pick fibres and dried ink off the edge guards with tweezers.", "ピンセットでエッジガードの繊維と乾いたインクを取り除いてください。"),
        ("Wipe the edge guards with a cloth dampened with cleaning liquid.", "洗浄液で湿らせた布でエッジガードを拭いてください。"),
        ("Check that the edge guards are clean and slide freely.", "エッジガードがきれいになり、滑らかに動くことを確認してください。"),
        CLOSE_NEXT])},
    11: {1: CLOSE, 2: _execute("the carriage to the front for cleaning", "キャリッジを清掃のために手前へ"), **_seq(3, [
        ("Open the front cover when the carriage has stopped at the front.", "キャリッジが手前で止まったら、フロントカバーを開けてください。"),
        ("Look at the head guard around the heads from below, with a torch if needed.", "必要ならライトを使って、ヘッドの周りのヘッドガードを下から見てください。"),
        ("Look for ink drops and fibres on the head guard's edges.", "ヘッドガードの縁にインクのしずくや繊維がないか見てください。"),
    ]), **_seq(7, [
        GLOVES,
        ("Dip a cleaning swab in cleaning liquid.", "クリーニング綿棒を洗浄液に浸してください。"),
        ("Wipe the head guard's front edge with the swab from left to right.", "綿棒でヘッドガードの手前の縁を左から右へ拭いてください。"),
        ("Pick fibres off the guard with tweezers.", "ピンセットでガードの繊維を取り除いてください。"),
        ("Wipe the head guard's rear edge the same way.", "ヘッドガードの奥の縁も同じように拭いてください。"),
        ("Wipe the guard's side edges. Never touch the nozzle surface.", "ガードの側面の縁を拭いてください。ノズル面には絶対に触れないでください。"),
        ("Throw the swabs away and take off the gloves.", "綿棒を捨てて、手袋を外してください。"),
        CLOSE,
        ("Press Next: the carriage returns to its home position.", "［次へ］を押してください。キャリッジがホーム位置に戻ります。"),
        ("The head guard is clean. Press Next.", "ヘッドガードの清掃が完了しました。［次へ］を押してください。")])},
    12: {1: ("The printer stops the flow into the waste ink bottle. Wait until Next can be pressed.",
             "プリンターが廃インクボトルへの排出を止めます。［次へ］が押せるようになるまでお待ちください。"), **_seq(3, [
        ("Put on gloves and turn the bottle's stopper lever to closed.", "手袋をはめて、ボトルのストッパーレバーを閉の位置に回してください。"),
        ("Pull the waste ink bottle out of its holder, holding it level.", "廃インクボトルを水平に保ったまま、ホルダーから引き出してください。"),
        ("Close the full bottle with its cap.", "いっぱいになったボトルにキャップをしてください。"),
        ("Set an empty waste ink bottle into the holder.", "空の廃インクボトルをホルダーにセットしてください。"),
        ("Turn the stopper lever back to open.", "ストッパーレバーを開の位置に戻してください。"),
        ("Dispose of the waste ink as local rules require.", "廃インクは地域の規則に従って処分してください。"),
        ("The waste ink bottle is replaced. Press Next.", "廃インクボトルの交換が完了しました。［次へ］を押してください。")])},
    14: _seq(1, [
        ("Feed the media with the panel's feed key until the printed part has passed the cutter.", "操作パネルの送りキーで、印刷した部分がカッターを過ぎるまでメディアを送ってください。"),
        ("Cut the media along the cutter groove.", "カッター溝に沿ってメディアを切ってください。"),
        ("Lift the tension bar to its upper position.", "テンションバーを上の位置まで上げてください。"),
        OPEN,
        ("Lift the media lever to release the media.", "メディアレバーを上げてメディアを解放してください。"),
        ("Hold the media's cut end.", "メディアの切った端を持ってください。"),
        ("Pull the cut end gently over the platen.", "切った端をプラテンの上へ静かに引いてください。"),
        ("Check that the media lies straight on the print area.", "メディアが印刷領域にまっすぐのっていることを確認してください。"),
        ("Lower the media lever and close the front cover.", "メディアレバーを下げて、フロントカバーを閉じてください。"),
        ("Set the take-up unit's switch to winding.", "巻き取りユニットのスイッチを巻き取りにしてください。"),
        ("Wind the printed media onto the take-up core.", "印刷したメディアを巻き取り紙管に巻き取ってください。"),
        ("Leave a little slack between the printer and the take-up unit.", "プリンターと巻き取りユニットの間に少したるみを残してください。"),
        ("Feed the rest of the printed media.", "残りの印刷済みメディアを送ってください。"),
        ("Hold the wound roll and take it off the take-up unit.", "巻き取ったロールを持って、巻き取りユニットから外してください。"),
        ("The wound roll is off. Press Next.", "巻き取ったロールを外しました。［次へ］を押してください。")]),
    15: {1: CLOSE, 2: _execute("the carriage aside so that the caps can be reached", "キャップに手が届くようにキャリッジを"), **_seq(3, [
        OPEN,
        ("Find the caps under the carriage's home position.", "キャリッジのホーム位置の下にあるキャップを確かめてください。"),
        ("Take a new cleaning swab.", "新しいクリーニング綿棒を用意してください。"),
        ("Hold the swab by its handle; do not touch its tip.", "綿棒は柄を持ち、先端には触れないでください。"),
        ("Dip the swab's tip in cleaning liquid.", "綿棒の先端を洗浄液に浸してください。"),
        ("Wipe the rim of the first cap gently.", "1 つ目のキャップの縁を軽く拭いてください。"),
        ("Wipe the rims of the other caps one by one.", "ほかのキャップの縁も 1 つずつ拭いてください。"),
        ("Wipe the cap unit's frame around the caps.", "キャップの周りのキャップユニットの枠を拭いてください。"),
        ("Throw the used swab away.", "使用済みの綿棒を捨ててください。"),
        CLOSE,
        ("Press Next: the carriage returns over the caps.", "［次へ］を押してください。キャリッジがキャップの上に戻ります。")])},
    16: {1: CLOSE, 2: _execute("the carriage aside so that the sheet mount can be reached", "シートマウントに手が届くようにキャリッジを"), **_seq(3, [
        OPEN,
        ("Lift the sheet mount out of the wiper unit.", "シートマウントをワイパーユニットから持ち上げて外してください。"),
        ("Take the used cleaning sheet off the sheet mount.", "使用済みのクリーニングシートをシートマウントから外してください。"),
        ("Fill the cleaning tray with cleaning liquid from the refill bottle.", "補充ボトルから洗浄液をクリーニングトレイに入れてください。"),
        ("Brush dried ink off the sheet mount.", "ブラシでシートマウントの乾いたインクを落としてください。"),
        ("Rinse the sheet mount in the cleaning tray.", "クリーニングトレイでシートマウントをすすいでください。"),
        ("Let the sheet mount dry on the tray.", "シートマウントをトレイの上で乾かしてください。"),
        ("Fit a new cleaning sheet on the sheet mount.", "シートマウントに新しいクリーニングシートを取り付けてください。"),
        ("Set the sheet mount back into the wiper unit.", "シートマウントをワイパーユニットに戻してください。"),
        ("Press the sheet mount down until it locks.", "ロックするまでシートマウントを押し下げてください。"),
        CLOSE_NEXT])},
    17: {1: ("When Next can be pressed, press it: the printer runs a light cleaning of the heads.",
             "［次へ］が押せるようになったら押してください。プリンターがヘッドのライトクリーニングを行います。"),
         2: ("The light cleaning runs for about a minute. Press Next when the printer is idle.",
             "ライトクリーニングは約 1 分かかります。プリンターが待機状態になったら［次へ］を押してください。")},
    21: {2: ("The cleaning runs. Wait until the printer is idle, then press Next.",
             "クリーニング中です。プリンターが待機状態になってから［次へ］を押してください。")},
    22: {2: ("The nozzle print is printed. Wait until the pattern has come out.", "ノズルプリントを印刷しています。パターンが出てくるまでお待ちください。"),
         3: ("Look at the nozzle print: every line of every colour must be there.", "ノズルプリントを見てください。すべての色のすべての線がそろっている必要があります。"),
         4: ("A missing or bent line means a nozzle that does not fire. Press Next to answer.", "線の抜けや曲がりは、インクが出ていないノズルです。［次へ］を押して答えてください。"),
         6: ("The cleaning runs. Wait until Next can be pressed.", "クリーニング中です。［次へ］が押せるようになるまでお待ちください。"),
         7: ("The cleaning is done. Press Next to print the nozzle print again.", "クリーニングが終わりました。［次へ］を押して、もう一度ノズルプリントを印刷してください。"),
         10: ("The nozzle check is done. Press Next.", "ノズルの確認が完了しました。［次へ］を押してください。")},
    23: {2: ("Wait until the nozzle print has come out.", "ノズルプリントが出てくるまでお待ちください。"),
         3: ("Look at every colour's lines for gaps and bends.", "すべての色の線に抜けや曲がりがないか見てください。"),
         5: ("Press Next to run a cleaning; wait until it has finished.", "［次へ］を押してクリーニングを行い、終わるまでお待ちください。"),
         6: ("The cleaning is done. Press Next to go on.", "クリーニングが終わりました。［次へ］を押して進んでください。")},
    26: _seq(1, _PREPARE_ROLL + _BANNER_ROLL + [_ROLL_DOWN, _ROLL_READY]),
    27: _seq(1, _LOAD_ROLL),
    28: _seq(1, _SET_MEDIA),
    29: _seq(1, _SELECT_MEDIA),
    30: _seq(1, _SLACK),
    31: _seq(1, _LOADED),
    32: _seq(1, _PREPARE_ROLL + [("Check that the flanges sit tight in the core.", "フランジが紙管にしっかり固定されていることを確認してください。"),
                                _ROLL_DOWN, _ROLL_READY]),
    33: _seq(1, [_LOAD_ROLL[0], _LOAD_ROLL[1], ("Set the flanges into the holders and lower the lock levers.",
                                                "フランジをホルダーにのせて、ロックレバーを下げてください。")]),
    34: _seq(1, _SET_MEDIA),
    35: _seq(1, _SELECT_MEDIA),
    36: _seq(1, _SLACK),
    37: _seq(1, _LOADED),
    40: _seq(1, _CORE[:9] + [_CORE_READY]),
    41: _seq(1, _SET_CORE),
    42: _seq(1, _ATTACH),
    43: _seq(1, _TENSION),
    44: _seq(1, _TAKE_UP_DONE),
    45: _seq(1, _CORE[:7] + [_CORE_READY]),
    46: _seq(1, _SET_CORE),
    47: _seq(1, _ATTACH),
    48: _seq(1, _TENSION),
    49: _seq(1, _TAKE_UP_DONE),
    50: _seq(1, _CORE[:6] + [_CORE_READY]),
    51: _seq(1, _SET_CORE),
    52: _seq(1, _ATTACH),
    53: _seq(1, _TAKE_UP_DONE),
    54: _seq(1, _CORE + [_CORE_READY]),
    55: _seq(1, _SET_CORE),
    56: _seq(1, _FLANGE),
    57: _seq(1, _ATTACH[:5] + [_ATTACH[6]]),
    58: _seq(1, _TAKE_UP_DONE),
    59: _seq(1, _REMOVE_OUT),
    60: _seq(1, _REMOVE_FEED),
    61: _seq(1, _REMOVED),
    62: _seq(1, _REMOVE_OUT),
    63: _seq(1, _REMOVE_FEED),
    64: _seq(1, _REMOVED),
    65: _seq(1, [
        ("Check on the printer's panel which colour's ink pack is empty.", "プリンターの操作パネルで、どの色のインクパックが空か確認してください。"),
        ("Have a new ink pack of that colour at hand.", "その色の新しいインクパックを用意してください。"),
        ("Shake the new ink pack gently left and right about 20 times.", "新しいインクパックを左右に約 20 回ゆっくり振ってください。"),
        ("Lift the lever of the empty ink pack's slot.", "空のインクパックのスロットのレバーを上げてください。"),
        ("Pull the empty ink pack out.", "空のインクパックを引き抜いてください。"),
        ("Check the new pack's colour label against the slot's label.", "新しいパックの色ラベルがスロットのラベルと同じか確認してください。"),
        ("Push the new ink pack into the slot, label up, until it stops.", "ラベルを上にして、新しいインクパックを止まるまでスロットに差し込んでください。"),
        ("Lower the lever.", "レバーを下げてください。"),
        ("Check on the panel that the ink level is shown again.", "操作パネルにインク残量が再び表示されることを確認してください。"),
        ("Dispose of the empty pack as local rules require.", "空のパックは地域の規則に従って処分してください。"),
        ("The ink pack is replaced. Press Next.", "インクパックの交換が完了しました。［次へ］を押してください。")]),
    66: _seq(1, [("The ink pack replacement is complete. Press Next.", "インクパックの交換が完了しました。［次へ］を押してください。")]),
    67: _seq(1, _FEED_PATTERN),
    68: _seq(1, _FEED_PATTERN[:8] + [_FEED_PATTERN[9]]),
    69: _seq(1, [
        ("Check that the media you will print on is loaded straight.", "印刷に使うメディアがまっすぐセットされていることを確認してください。"),
        ("On the panel, choose bidirectional adjustment and start the pattern print.", "操作パネルで双方向補正を選び、パターン印刷を開始してください。"),
        ("Wait until the pattern is printed.", "パターンが印刷されるまでお待ちください。"),
        ("Find the block whose lines printed in both directions line up best.", "両方向に印刷された線が最もよくそろっているブロックを探してください。"),
        ("Enter that block's number on the panel.", "そのブロックの番号を操作パネルで入力してください。"),
        ("The bidirectional adjustment is done. Press Next.", "双方向補正が完了しました。［次へ］を押してください。")]),
}
