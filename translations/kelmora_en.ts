<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Analysis</name>
    <message>
        <source>もう完成しとるやんか！</source>
        <translation>It&apos;s already finished, you know!</translation>
    </message>
    <message>
        <source>全て完了
我が解析力の前に敵なし！</source>
        <translation>All done!
Nothing stands against my powers of analysis!</translation>
    </message>
    <message>
        <source>フェーズ0～3では解析できませんでした(;_;)
フェーズ4以降も試してみる？</source>
        <translation>Phases 0 to 3 couldn&apos;t crack it (;_;)
Shall I try phase 4 and beyond?</translation>
    </message>
    <message>
        <source>あ、あのぉ……解析できませんでした
だって、手がかりが全然ないんだもん(;_;)</source>
        <translation>Um, er... I couldn&apos;t solve it.
There&apos;s just nothing to go on (;_;)</translation>
    </message>
    <message>
        <source>あ、あのぉ……解析できませんでした
もうこれ以上調べる術がありません(;_;)</source>
        <translation>Um, er... I couldn&apos;t solve it.
I&apos;ve run out of ways to dig any deeper (;_;)</translation>
    </message>
    <message>
        <source>解析中止命令が下されました！</source>
        <translation>The order came down: analysis stopped!</translation>
    </message>
    <message>
        <source>なんか、数字間違ってません？</source>
        <translation>Um, aren&apos;t some of the numbers wrong?</translation>
    </message>
    <message>
        <source>なんだか訳の分からない理由で
わやになってしもた……</source>
        <translation>For some baffling reason
it all went to pieces...</translation>
    </message>
    <message>
        <source>全て完了
我が逆解析力の前に敵なし！</source>
        <translation>All done!
Nothing stands against my powers of reverse analysis!</translation>
    </message>
    <message>
        <source>未確定ピクセルがあったら逆解析できるかいな、おっさん
（って、誰がおっさんやねん…）</source>
        <translation>Reverse analysis with undecided pixels? Not a chance, old-timer!
(Hey, who are you calling old-timer...)</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(Kelmora)</source>
        <translation>About Kelmora</translation>
    </message>
    <message>
        <source>Kelmora Ver. %1</source>
        <translation>Kelmora Ver. %1</translation>
    </message>
</context>
<context>
    <name>CColorBar</name>
    <message>
        <source>カラー バー</source>
        <translation>Colour Bar</translation>
    </message>
</context>
<context>
    <name>CDocumentBase</name>
    <message>
        <source>ﾌｫﾙﾀﾞが指定されています。</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが見つかりません。</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>保存先のﾌｫﾙﾀﾞが見つかりません。</source>
        <translation>The folder to save in was not found.</translation>
    </message>
    <message>
        <source>ｱｸｾｽが拒否されました。</source>
        <translation>Access was denied.</translation>
    </message>
    <message>
        <source>ｼｽﾃﾑからの報告: %1</source>
        <translation>The system reports: %1</translation>
    </message>
    <message>
        <source>無題</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1 を開けませんでした。
%2</source>
        <translation>Could not open %1.
%2</translation>
    </message>
    <message>
        <source>%1 の読み込み中にｴﾗｰが発生しました。
%2</source>
        <translation>An error occurred while reading %1.
%2</translation>
    </message>
    <message>
        <source>%1 に保存できませんでした。
%2</source>
        <translation>Could not save to %1.
%2</translation>
    </message>
    <message>
        <source>%1 への変更を保存しますか？</source>
        <translation>Save changes to %1?</translation>
    </message>
</context>
<context>
    <name>CKelmoraDoc</name>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。</source>
        <translation>Failed to save the document.</translation>
    </message>
</context>
<context>
    <name>CPropertiesDlg</name>
    <message>
        <source>プロパティ</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>タイトル(&amp;T):</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <source>作者(&amp;A):</source>
        <translation>&amp;Author:</translation>
    </message>
    <message>
        <source>著作権(&amp;C):</source>
        <translation>&amp;Copyright:</translation>
    </message>
    <message>
        <source>メモ(&amp;N):</source>
        <translation>&amp;Notes:</translation>
    </message>
</context>
<context>
    <name>CheckTexts</name>
    <message>
        <source>列と行の解析だけで解けます。</source>
        <translation>Line solving alone solves it.</translation>
    </message>
    <message>
        <source>試し置きが必要です。</source>
        <translation>It needs probing.</translation>
    </message>
    <message>
        <source>仮定と後戻りが必要です。</source>
        <translation>It needs guessing and backtracking.</translation>
    </message>
    <message>
        <source>（列・行 %1 回、試し置き %2 回、仮定 %3 回、%4 秒）</source>
        <translation>(lines %1, probes %2, guesses %3, %4 s)</translation>
    </message>
    <message>
        <source>一意性チェック中… 列・行 %1、試し置き %2、仮定 %3</source>
        <translation>Checking uniqueness… lines %1, probes %2, guesses %3</translation>
    </message>
    <message>
        <source>解は一つだけです。</source>
        <translation>The puzzle has exactly one solution.</translation>
    </message>
    <message>
        <source>この解を盤面に書き込みますか？</source>
        <translation>Write this solution into the grid?</translation>
    </message>
    <message>
        <source>解が複数あります。二つの解で違うマスに印を付けました。</source>
        <translation>The puzzle has several solutions. The cells where two of them differ are marked.</translation>
    </message>
    <message>
        <source>解がありません。</source>
        <translation>The puzzle has no solution.</translation>
    </message>
    <message>
        <source>枠の列は数字が収まりません。</source>
        <translation>The clues of the framed column cannot fit.</translation>
    </message>
    <message>
        <source>枠の行は数字が収まりません。</source>
        <translation>The clues of the framed row cannot fit.</translation>
    </message>
    <message>
        <source>一意性チェックを中止しました。</source>
        <translation>The uniqueness check was stopped.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>色(&amp;C):</source>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>数値入力だいあろぐ</source>
        <translation>Enter Clue Numbers</translation>
    </message>
    <message>
        <source>数値(&amp;V):</source>
        <translation>&amp;Values:</translation>
    </message>
    <message>
        <source>数値はカンマ区切りっつーことで。
例：1, 2, 3
（0以下の数値はだめ）</source>
        <translation>Numbers go comma-separated, &apos;kay?
For example: 1, 2, 3
(Nothing 0 or below, no way)</translation>
    </message>
    <message>
        <source>終了(&amp;E)</source>
        <translation>&amp;Done</translation>
    </message>
    <message>
        <source>前(&amp;P)</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>次(&amp;N)</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>左から%d番目の列の数値(&amp;V):</source>
        <translation>&amp;Values of column %d from the left:</translation>
    </message>
    <message>
        <source>上から%d番目の行の数値(&amp;V):</source>
        <translation>&amp;Values of row %d from the top:</translation>
    </message>
    <message>
        <source>左の列(&amp;P)</source>
        <translation>&amp;Left column</translation>
    </message>
    <message>
        <source>上の行(&amp;P)</source>
        <translation>Row &amp;above</translation>
    </message>
    <message>
        <source>右の列(&amp;N)</source>
        <translation>&amp;Right column</translation>
    </message>
    <message>
        <source>下の行(&amp;N)</source>
        <translation>Row &amp;below</translation>
    </message>
    <message>
        <source>新規サイズ入力だいあろぐ</source>
        <translation>New Puzzle Size</translation>
    </message>
    <message>
        <source>ケルモラのサイズ</source>
        <translation>Puzzle size</translation>
    </message>
    <message>
        <source>横幅(&amp;X):</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>縦幅(&amp;Y):</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>整数を入力してください。</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>未確定</source>
        <translation>Undecided</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>Blank</translation>
    </message>
    <message>
        <source>色の設定だいあろぐ</source>
        <translation>Set Colour</translation>
    </message>
    <message>
        <source>利用色の登録だいあろぐ</source>
        <translation>Used Colours</translation>
    </message>
    <message>
        <source>追加(&amp;A)...</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>削除(&amp;R)...</source>
        <translation>&amp;Remove...</translation>
    </message>
    <message>
        <source>変更(&amp;C)...</source>
        <translation>C&amp;hange...</translation>
    </message>
    <message>
        <source>この色はもう登録されているにゃ！</source>
        <translation>This colour is already registered, nya!</translation>
    </message>
    <message>
        <source>この色は使われているにゃ！
削除してもいいにょか？</source>
        <translation>This colour is in use, nya!
Delete it anyway, nyo?</translation>
    </message>
    <message>
        <source>ほんとに削除にてもいいんだにゃ？</source>
        <translation>Really delete it, nya?</translation>
    </message>
    <message>
        <source>色追加だいあろぐ</source>
        <translation>Add Colour</translation>
    </message>
    <message>
        <source>色設定だいあろぐ</source>
        <translation>Edit Colour</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>RGB値</source>
        <translation>RGB values</translation>
    </message>
    <message>
        <source>赤(&amp;R):</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>緑(&amp;G):</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>青(&amp;B):</source>
        <translation>&amp;Blue:</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>色の設定</source>
        <translation>Set Colour</translation>
    </message>
    <message>
        <source>数字の編集</source>
        <translation>Edit Numbers</translation>
    </message>
    <message>
        <source>利用色の登録</source>
        <translation>Used Colours</translation>
    </message>
    <message>
        <source>逆解析</source>
        <translation>Reverse Analysis</translation>
    </message>
    <message>
        <source>解析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>絵の消去</source>
        <translation>Clear Picture</translation>
    </message>
    <message>
        <source>一意性チェックの解</source>
        <translation>Solution of the Uniqueness Check</translation>
    </message>
    <message>
        <source>決まったﾋﾟｸｾﾙを全部未確定に戻してまうで。
ほんまにええんか？</source>
        <translation>This sets every decided pixel back to undecided.
Are you really sure?</translation>
    </message>
    <message>
        <source>プロパティ</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>Kelmor ﾌｧｲﾙ (*.kmr)</source>
        <translation>Kelmora puzzles (*.kmr)</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ</source>
        <translation>Toolbar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>最新のﾌｧｲﾙ</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>開く(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>インポート…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>エクスポート…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>印刷ﾌﾟﾚﾋﾞｭｰ(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀの設定(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>利用色の登録(&amp;U)...</source>
        <translation>Use&amp;d Colours...</translation>
    </message>
    <message>
        <source>色の設定(&amp;O)...	Space</source>
        <translation>Set C&amp;olour...	Space</translation>
    </message>
    <message>
        <source>数字の編集(&amp;N)...	Enter</source>
        <translation>Edit &amp;Numbers...	Enter</translation>
    </message>
    <message>
        <source>解析開始(&amp;A)</source>
        <translation>Start &amp;Analysis</translation>
    </message>
    <message>
        <source>解析中止(&amp;S)</source>
        <translation>&amp;Stop Analysis</translation>
    </message>
    <message>
        <source>逆解析(&amp;R)</source>
        <translation>&amp;Reverse Analysis</translation>
    </message>
    <message>
        <source>拡大(&amp;I)	PageDown</source>
        <translation>Zoom &amp;In	PageDown</translation>
    </message>
    <message>
        <source>縮小(&amp;O)	PageUp</source>
        <translation>Zoom &amp;Out	PageUp</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>システムの設定に従う(&amp;S)</source>
        <translation>Follow the &amp;System</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(Kelmora) (&amp;A)...</source>
        <translation>&amp;About Kelmora...</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>解析(&amp;A)</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>元に戻す(&amp;Z)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>やり直し(&amp;Y)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>絵の消去(&amp;L)...</source>
        <translation>C&amp;lear Picture...</translation>
    </message>
    <message>
        <source>一意性チェック(&amp;U)	Ctrl+U</source>
        <translation>Check &amp;Uniqueness	Ctrl+U</translation>
    </message>
    <message>
        <source>「%1」</source>
        <translation> “%1”</translation>
    </message>
    <message>
        <source>プロパティ(&amp;I)…</source>
        <translation>Propert&amp;ies…</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>用紙に合わせて %1% に縮小</source>
        <translation>Shrunk to %1% to fit the paper</translation>
    </message>
</context>
<context>
    <name>PuzzleChoice</name>
    <message>
        <source>インポートするパズルを選んでください。</source>
        <translation>Choose the puzzle to import.</translation>
    </message>
</context>
<context>
    <name>PuzzleExport</name>
    <message>
        <source>PNG 絵だけ (*.png)</source>
        <translation>PNG, the picture alone (*.png)</translation>
    </message>
    <message>
        <source>%1 をエクスポートできませんでした。
%2</source>
        <translation>Could not export %1.
%2</translation>
    </message>
</context>
<context>
    <name>PuzzleFile</name>
    <message>
        <source>予期しないﾌｧｲﾙ形式です。</source>
        <translation>Unexpected file format.</translation>
    </message>
    <message>
        <source>ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。</source>
        <translation>Failed to open the document.</translation>
    </message>
</context>
<context>
    <name>PuzzleImport</name>
    <message>
        <source>%1 をインポートできませんでした。
%2</source>
        <translation>Could not import %1.
%2</translation>
    </message>
    <message>
        <source>インポートできるすべての形式 (%1)</source>
        <translation>All importable formats (%1)</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>解析を開始するのじゃ
解析開始</source>
        <translation>Start the analysis, I say
Start Analysis</translation>
    </message>
    <message>
        <source>拡大するのじゃ
拡大</source>
        <translation>Zoom in, I say
Zoom In</translation>
    </message>
    <message>
        <source>縮小するのじゃ
縮小</source>
        <translation>Zoom out, I say
Zoom Out</translation>
    </message>
    <message>
        <source>解析を中止するのじゃ
解析中止</source>
        <translation>Stop the analysis, I say
Stop Analysis</translation>
    </message>
    <message>
        <source>色の設定をするのじゃ
色の設定</source>
        <translation>Set the colour, I say
Set Colour</translation>
    </message>
    <message>
        <source>利用する色を追加／削除／変更するのじゃ
利用色</source>
        <translation>Add, remove or change the colours in use, I say
Used Colours</translation>
    </message>
    <message>
        <source>数字の編集をするのじゃ
数字の編集</source>
        <translation>Edit the numbers, I say
Edit Numbers</translation>
    </message>
    <message>
        <source>逆解析をするのじゃ
逆解析</source>
        <translation>Reverse-analyse the picture, I say
Reverse Analysis</translation>
    </message>
    <message>
        <source>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</source>
        <translation>Create a new file
New File</translation>
    </message>
    <message>
        <source>既存のﾌｧｲﾙを開く
開く</source>
        <translation>Open an existing file
Open</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを保存
保存</source>
        <translation>Save the current file
Save</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙに名前を付けて保存
名前をつけて保存</source>
        <translation>Save the current file under a new name
Save As</translation>
    </message>
    <message>
        <source>ほかの形式のファイルからパズルを取り込む
インポート</source>
        <translation>Bring in a puzzle from a file of another format
Import</translation>
    </message>
    <message>
        <source>作業中のパズルをほかの形式で書き出す
エクスポート</source>
        <translation>Write the current puzzle out in another format
Export</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾀ/印刷設定の変更
ﾌﾟﾘﾝﾀの設定</source>
        <translation>Change the printer and print settings
Print Setup</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを印刷
印刷</source>
        <translation>Print the current file
Print</translation>
    </message>
    <message>
        <source>ﾌﾙｽｸﾘｰﾝで表示
印刷ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Show the printed pages on screen
Print Preview</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program&apos;s information, version and copyright
About</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>Quit the application, asking to save the file
Exit</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰの表示/非表示
ﾂｰﾙ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the toolbar
Show or hide the toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the status bar
Show or hide the status bar</translation>
    </message>
    <message>
        <source>ｶﾅ</source>
        <translation>KANA</translation>
    </message>
    <message>
        <source>解析フェーズ%1を実行中…</source>
        <translation>Running analysis phase %1…</translation>
    </message>
    <message>
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>システムの言語設定に従うのじゃ</source>
        <translation>Follow the system&apos;s language, I say</translation>
    </message>
    <message>
        <source>日本語で表示するのじゃ</source>
        <translation>Show everything in Japanese, I say</translation>
    </message>
    <message>
        <source>英語で表示するのじゃ</source>
        <translation>Show everything in English, I say</translation>
    </message>
    <message>
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>解がひとつだけか調べるのじゃ
一意性チェック</source>
        <translation>Check whether the puzzle has exactly one solution
Check Uniqueness</translation>
    </message>
    <message>
        <source>直前の操作を取り消すのじゃ
元に戻す</source>
        <translation>Take back the last step
Undo</translation>
    </message>
    <message>
        <source>取り消した操作をやり直すのじゃ
やり直し</source>
        <translation>Do the step taken back again
Redo</translation>
    </message>
    <message>
        <source>全てのﾋﾟｸｾﾙを未確定に戻すのじゃ
絵の消去</source>
        <translation>Set every pixel back to undecided
Clear Picture</translation>
    </message>
    <message>
        <source>パズルのタイトル、作者、著作権とメモを編集
プロパティ</source>
        <translation>Edit the title, author, copyright and notes of the puzzle
Properties</translation>
    </message>
</context>
</TS>
