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
    <name>AnswerSearch</name>
    <message>
        <source>解答を探索中…</source>
        <translation>Looking for the solution…</translation>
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
    <name>CKelmoraApp</name>
    <message>
        <source>前回、%1 への変更が保存されないまま終了しました（%2）。
変更を復元しますか？</source>
        <translation>Last time, Kelmora ended without saving the changes to %1 (%2).
Restore the changes?</translation>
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
    <message>
        <source>%1 番目の色（%2）のマスの数が、列の数字では %3、行の数字では %4 で合いません。</source>
        <translation>Colour %1 (%2) fills %3 cells by the column clues but %4 by the row clues.</translation>
    </message>
    <message>
        <source>この盤面は数字に合っていません。</source>
        <translation>The grid does not match the clues.</translation>
    </message>
    <message>
        <source>数字に合う解は一つだけあります。</source>
        <translation>The clues have exactly one solution.</translation>
    </message>
    <message>
        <source>数字には合っていますが、ほかにも解があります。二つの解で違うマスに印を付けました。</source>
        <translation>The picture matches its clues, but they have other solutions too. The cells where two solutions differ are marked.</translation>
    </message>
    <message>
        <source>この絵の数字で解はこれ一つです</source>
        <translation>This picture is the only solution of its clues.</translation>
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
    <message>
        <source>元の画像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>できあがり</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>横のマス数(&amp;W):</source>
        <translation>&amp;Width in cells:</translation>
    </message>
    <message>
        <source>色数(&amp;N):</source>
        <translation>&amp;Number of colours:</translation>
    </message>
    <message>
        <source>パレットの色に合わせる(&amp;P)</source>
        <translation>Snap to the &amp;palette</translation>
    </message>
    <message>
        <source>背景(&amp;B):</source>
        <translation>&amp;Background:</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>透明な部分</source>
        <translation>Transparent pixels</translation>
    </message>
    <message>
        <source>四隅の色</source>
        <translation>Colour of the corners</translation>
    </message>
    <message>
        <source>指定した色</source>
        <translation>Chosen colour</translation>
    </message>
    <message>
        <source>明るさで白黒にする</source>
        <translation>Black and white by lightness</translation>
    </message>
    <message>
        <source>背景の色(&amp;K):</source>
        <translation>Bac&amp;kground colour:</translation>
    </message>
    <message>
        <source>しきい値(&amp;T):</source>
        <translation>&amp;Threshold:</translation>
    </message>
    <message>
        <source>%1 × %2 マス、%3 色</source>
        <translation>%1 × %2 cells, %3 colours</translation>
    </message>
    <message>
        <source>この設定では取り込めません：%1</source>
        <translation>These settings cannot be used: %1</translation>
    </message>
    <message>
        <source>名前(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>16進(&amp;H):</source>
        <translation>&amp;Hex:</translation>
    </message>
    <message>
        <source>色を選ぶ(&amp;P)...</source>
        <translation>&amp;Pick...</translation>
    </message>
    <message>
        <source>画像の取り込み</source>
        <translation>Import Picture</translation>
    </message>
    <message>
        <source>細部の整理(&amp;D):</source>
        <translation>Clean up &amp;details under:</translation>
    </message>
    <message>
        <source> マス未満</source>
        <translation> cells</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>元の画像をクリックすると、その色を背景にします</source>
        <translation>Click the picture to make its colour the background</translation>
    </message>
    <message>
        <source>空白のマスがありません。どの列と行も埋まります。背景を選んでください。</source>
        <translation>No cell is blank, so every row and column is filled. Choose a background.</translation>
    </message>
    <message>
        <source>チェック：%1</source>
        <translation>Check: %1</translation>
    </message>
    <message>
        <source>調べています…</source>
        <translation>checking…</translation>
    </message>
    <message>
        <source>一意・列と行の解析だけ</source>
        <translation>unique, by rows and columns alone</translation>
    </message>
    <message>
        <source>一意・試し置きが必要</source>
        <translation>unique, needs probing</translation>
    </message>
    <message>
        <source>一意・仮定と後戻りが必要</source>
        <translation>unique, needs guessing and backtracking</translation>
    </message>
    <message>
        <source>一意でない・未確定 %1 マス</source>
        <translation>not unique, %1 cells undecided</translation>
    </message>
    <message>
        <source>解なし</source>
        <translation>no solution</translation>
    </message>
    <message>
        <source>判定できず</source>
        <translation>not settled</translation>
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
        <source>一意化の提案の適用</source>
        <translation>Apply Suggested Changes</translation>
    </message>
    <message>
        <source>プロパティ</source>
        <translation>Properties</translation>
    </message>
</context>
<context>
    <name>ExchangeMessage</name>
    <message>
        <source>読み込めない画像です (%1)</source>
        <translation>not an image Kelmora can read (%1)</translation>
    </message>
    <message>
        <source>画像を展開できません (%1)</source>
        <translation>the image cannot be decoded (%1)</translation>
    </message>
    <message>
        <source>画像が %1 × %2 ピクセルしかありません</source>
        <translation>the image is %1 x %2 pixels</translation>
    </message>
    <message>
        <source>%1 × %2 ピクセルの画像は大きすぎます</source>
        <translation>an image of %1 x %2 pixels is too large</translation>
    </message>
    <message>
        <source>%1 × %2 マスの盤面は大きすぎます</source>
        <translation>a grid of %1 x %2 cells is too large</translation>
    </message>
    <message>
        <source>%1 × %2 ピクセルの画像は %3 ピクセル角のブロックに分けられません</source>
        <translation>the image of %1 x %2 pixels does not divide into blocks of %3</translation>
    </message>
    <message>
        <source>マス (%1, %2) のブロックが一色ではありません</source>
        <translation>the block of cell (%1, %2) is not of one colour</translation>
    </message>
    <message>
        <source>画像に %1 色あります。使えるのは %2 色までです。色数を減らしてください</source>
        <translation>the image has %1 colours; at most %2 are allowed; reduce the number of colours</translation>
    </message>
    <message>
        <source>画像に %1 色を超える色があります。使えるのは %2 色までです。色数を減らしてください</source>
        <translation>the image has more than %1 colours; at most %2 are allowed; reduce the number of colours</translation>
    </message>
    <message>
        <source>絵に未確定のマスが %1 個あります。解いてから書き出すか、問題として書き出してください</source>
        <translation>the picture has %1 undecided cells; solve the puzzle or export it as a puzzle sheet</translation>
    </message>
    <message>
        <source>ケルモラにマスがありません</source>
        <translation>the puzzle has no cells</translation>
    </message>
    <message>
        <source>%1、%2 行 %3 桁目: %4</source>
        <translation>%1, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>%1、%2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>盤面にマスがありません (%1 × %2)</source>
        <translation>the grid has no cells (%1 x %2)</translation>
    </message>
    <message>
        <source>%1 × %2 の大きさは %3 を超えています</source>
        <translation>a size of %1 x %2 is over %3</translation>
    </message>
    <message>
        <source>%1 × %2 マスの盤面は %3 マスを超えています</source>
        <translation>a grid of %1 x %2 cells is larger than %3 cells</translation>
    </message>
    <message>
        <source>色が %1 色を超えています</source>
        <translation>more than %1 colours</translation>
    </message>
    <message>
        <source>数字も完成図もありません</source>
        <translation>the puzzle has neither clues nor a goal image</translation>
    </message>
    <message>
        <source>%3 × %4 の盤面に列の数字が %1 行、行の数字が %2 行あります</source>
        <translation>%1 column clue lines and %2 row clue lines for a grid of %3 x %4</translation>
    </message>
    <message>
        <source>上から %1 行目: 数字 %2 は使えません</source>
        <translation>row %1: a count of %2</translation>
    </message>
    <message>
        <source>左から %1 列目: 数字 %2 は使えません</source>
        <translation>column %1: a count of %2</translation>
    </message>
    <message>
        <source>上から %1 行目: 知らない色の数字があります</source>
        <translation>row %1: a clue of an unknown colour</translation>
    </message>
    <message>
        <source>左から %1 列目: 知らない色の数字があります</source>
        <translation>column %1: a clue of an unknown colour</translation>
    </message>
    <message>
        <source>上から %1 行目: 数字には %2 マス要りますが、行は %3 マスです</source>
        <translation>row %1: the clues need %2 cells but the line has %3</translation>
    </message>
    <message>
        <source>左から %1 列目: 数字には %2 マス要りますが、列は %3 マスです</source>
        <translation>column %1: the clues need %2 cells but the line has %3</translation>
    </message>
    <message>
        <source>完成図が %2 マスでなく %1 マスあります</source>
        <translation>the goal image has %1 cells, not %2</translation>
    </message>
    <message>
        <source>完成図に未確定のマスがあります</source>
        <translation>the goal image has undecided cells</translation>
    </message>
    <message>
        <source>完成図に知らない色のマスがあります</source>
        <translation>the goal image has a cell of an unknown colour</translation>
    </message>
    <message>
        <source>「%1」は数字として読めません</source>
        <translation>&quot;%1&quot; is not a %2</translation>
    </message>
    <message>
        <source>数字 0 は使えません</source>
        <translation>a count of 0</translation>
    </message>
    <message>
        <source>数字 %1 は %2 を超えています</source>
        <translation>a count of %1 is over %2</translation>
    </message>
    <message>
        <source>数字が一列に収まる数を超えています</source>
        <translation>more clues than a line can hold</translation>
    </message>
    <message>
        <source>文書が &lt;puzzleset&gt; でなく &lt;%1&gt; です</source>
        <translation>the document is a &lt;%1&gt;, not a &lt;puzzleset&gt;</translation>
    </message>
    <message>
        <source>&lt;puzzle&gt; がひとつもありません</source>
        <translation>the set holds no &lt;puzzle&gt;</translation>
    </message>
    <message>
        <source>種類「%1」のパズルには対応していません</source>
        <translation>puzzles of type &quot;%1&quot; are not supported</translation>
    </message>
    <message>
        <source>名前のない &lt;color&gt; があります</source>
        <translation>a &lt;color&gt; without a name</translation>
    </message>
    <message>
        <source>色「%1」が二度宣言されています</source>
        <translation>colour &quot;%1&quot; is declared twice</translation>
    </message>
    <message>
        <source>色「%1」の値「%2」が 3 桁か 6 桁の 16 進数ではありません</source>
        <translation>colour &quot;%1&quot; has the value &quot;%2&quot;, not 3 or 6 hex digits</translation>
    </message>
    <message>
        <source>色「%1」の char が 1 文字ではありません</source>
        <translation>colour &quot;%1&quot; has a char of more than one character</translation>
    </message>
    <message>
        <source>背景色の名前「%1」を知りません</source>
        <translation>unknown background colour name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>色の名前「%1」を知りません</source>
        <translation>unknown colour name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>背景色「%1」の数字があります</source>
        <translation>a clue in the background colour &quot;%1&quot;</translation>
    </message>
    <message>
        <source>種類「%1」の数字には対応していません</source>
        <translation>clues of type &quot;%1&quot; are not supported</translation>
    </message>
    <message>
        <source>%1 の数字が二組あります</source>
        <translation>a second set of %1 clues</translation>
    </message>
    <message>
        <source>列か行の数字がありません</source>
        <translation>clues for columns or rows are missing</translation>
    </message>
    <message>
        <source>行か列が %1 本を超えています</source>
        <translation>more than %1 lines</translation>
    </message>
    <message>
        <source>数字「%1」が数として読めません</source>
        <translation>the count &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>完成図の %1 行目が %3 マスでなく %2 マスあります</source>
        <translation>goal image row %1 has %2 cells, not %3</translation>
    </message>
    <message>
        <source>完成図の行の外に &apos;%1&apos; があります</source>
        <translation>unexpected &apos;%1&apos; outside a goal image row</translation>
    </message>
    <message>
        <source>完成図が %1 マスを超えています</source>
        <translation>the goal image has more than %1 cells</translation>
    </message>
    <message>
        <source>完成図が行の途中で終わっています</source>
        <translation>the goal image ends inside a row</translation>
    </message>
    <message>
        <source>完成図に、どの色の char でもない &apos;%1&apos; があります</source>
        <translation>the goal image uses &apos;%1&apos;, the char of no colour</translation>
    </message>
    <message>
        <source>完成図の &apos;[&apos; が閉じていません</source>
        <translation>a &apos;[&apos; in the goal image is never closed</translation>
    </message>
    <message>
        <source>%1 番目のパズルはありません。%2 問しかありません</source>
        <translation>there is no puzzle %1; the set holds %2</translation>
    </message>
    <message>
        <source>%1 の「%2」が数として読めません</source>
        <translation>%1 &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>「%1」がありません</source>
        <translation>&quot;%1&quot; is missing</translation>
    </message>
    <message>
        <source>「rows」と「columns」も「goal」もありません</source>
        <translation>the file has neither &quot;rows&quot; and &quot;columns&quot; nor a &quot;goal&quot;</translation>
    </message>
    <message>
        <source>「%1」が「width」と「height」より前にあります</source>
        <translation>&quot;%1&quot; comes before &quot;width&quot; and &quot;height&quot;</translation>
    </message>
    <message>
        <source>色の行が「color C #RRGGBB」の形ではありません</source>
        <translation>a colour line is not &quot;color C #RRGGBB&quot;</translation>
    </message>
    <message>
        <source>色「%1」を知りません</source>
        <translation>unknown colour &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&apos;0&apos; は空白のマスを表すので色にできません</source>
        <translation>&apos;0&apos; stands for blank cells and cannot be a colour</translation>
    </message>
    <message>
        <source>色 &apos;%1&apos; が二度宣言されています</source>
        <translation>colour &apos;%1&apos; is declared twice</translation>
    </message>
    <message>
        <source>「%1」の後に %2 行ありません</source>
        <translation>&quot;%1&quot; is followed by fewer than %2 lines</translation>
    </message>
    <message>
        <source>goal が %1 マスを超えています</source>
        <translation>the goal has more than %1 cells</translation>
    </message>
    <message>
        <source>goal が %2 マスでなく %1 マスあります</source>
        <translation>the goal has %1 cells, not %2</translation>
    </message>
    <message>
        <source>&apos;:&apos; で始まる行がなく、数字がありません</source>
        <translation>no line starts with &apos;:&apos;, so the file holds no clues</translation>
    </message>
    <message>
        <source>トリドラーには対応していません</source>
        <translation>triddlers are not supported</translation>
    </message>
    <message>
        <source>知らない種類の節「%1」があります</source>
        <translation>a section &quot;%1&quot; of an unknown kind</translation>
    </message>
    <message>
        <source>色の節が &apos;:&apos; の行で閉じていません</source>
        <translation>the colour section is never closed by a &apos;:&apos; line</translation>
    </message>
    <message>
        <source>行の数字の後に &apos;:&apos; の行と列の数字がありません</source>
        <translation>the rows are never followed by a &apos;:&apos; line and the columns</translation>
    </message>
    <message>
        <source>色の行が「inchar:outchar colour」の形ではありません</source>
        <translation>a colour line is not &quot;inchar:outchar colour&quot;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は色の名前にできません</source>
        <translation>&apos;%1&apos; cannot name a colour</translation>
    </message>
    <message>
        <source>三角の色 (「%1」) には対応していません</source>
        <translation>triangle colours (&quot;%1&quot;) are not supported</translation>
    </message>
    <message>
        <source>色のないブロックがありますが、既定の色 &apos;1&apos; が宣言されていません</source>
        <translation>a block without a colour, but no default colour &apos;1&apos; is declared</translation>
    </message>
    <message>
        <source>色 &apos;%1&apos; を知りません</source>
        <translation>unknown colour &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 色はこの形式の色の文字 %2 個より多すぎます</source>
        <translation>%1 colours are more than the format&apos;s %2 colour characters</translation>
    </message>
    <message>
        <source>ファイルが %1 MiB を超えています</source>
        <translation>the file is larger than %1 MiB</translation>
    </message>
    <message>
        <source>%1: 拡張子から形式がわかりません</source>
        <translation>%1: the extension names no known format</translation>
    </message>
    <message>
        <source>%1 のファイルは読み込めません</source>
        <translation>%1 files cannot be read</translation>
    </message>
    <message>
        <source>%1 のファイルは書き出せません</source>
        <translation>%1 files cannot be written</translation>
    </message>
    <message>
        <source>%1 はテキストの形式ではありません</source>
        <translation>%1 is not a text format</translation>
    </message>
    <message>
        <source>ケルモラが壊れているので書き出せません</source>
        <translation>the puzzle is damaged and cannot be written</translation>
    </message>
    <message>
        <source>%1 には解答用紙を書き出せません。PNG、SVG か PDF を選んでください</source>
        <translation>%1 files cannot hold an answer sheet; choose PNG, SVG or PDF</translation>
    </message>
    <message>
        <source>解が複数あるので、解答用紙を作れません</source>
        <translation>the puzzle has more than one solution, so there is no answer sheet</translation>
    </message>
    <message>
        <source>解がないので、解答用紙を作れません</source>
        <translation>the puzzle has no solution, so there is no answer sheet</translation>
    </message>
    <message>
        <source>時間内に解が見つからなかったので、解答用紙を作れません</source>
        <translation>the solution was not found in time, so there is no answer sheet</translation>
    </message>
    <message>
        <source>解が複数あるので、Web ページを作れません</source>
        <translation>the puzzle has more than one solution, so there is no web page</translation>
    </message>
    <message>
        <source>解がないので、Web ページを作れません</source>
        <translation>the puzzle has no solution, so there is no web page</translation>
    </message>
    <message>
        <source>時間内に解が見つからなかったので、Web ページを作れません</source>
        <translation>the solution was not found in time, so there is no web page</translation>
    </message>
    <message>
        <source>XML の要素がひとつもありません</source>
        <translation>the file holds no XML element</translation>
    </message>
    <message>
        <source>開始タグの書き方が正しくありません</source>
        <translation>a start tag is malformed</translation>
    </message>
    <message>
        <source>終了タグの書き方が正しくありません</source>
        <translation>an end tag is malformed</translation>
    </message>
    <message>
        <source>開始タグと終了タグが対応していません</source>
        <translation>start and end tags do not match</translation>
    </message>
    <message>
        <source>属性の書き方が正しくありません</source>
        <translation>an attribute is malformed</translation>
    </message>
    <message>
        <source>コメントの書き方が正しくありません</source>
        <translation>a comment is malformed</translation>
    </message>
    <message>
        <source>CDATA セクションの書き方が正しくありません</source>
        <translation>a CDATA section is malformed</translation>
    </message>
    <message>
        <source>宣言か処理命令の書き方が正しくありません</source>
        <translation>a declaration or processing instruction is malformed</translation>
    </message>
    <message>
        <source>タグの間の文字の書き方が正しくありません</source>
        <translation>the text between tags is malformed</translation>
    </message>
    <message>
        <source>XML として読めません</source>
        <translation>the file cannot be read as XML</translation>
    </message>
    <message>
        <source>%1 × %2 ピクセルの画像は大きすぎます。取り込めるのは %3 メガピクセルまでです</source>
        <translation>the picture of %1 × %2 pixels is too large: pictures of up to %3 megapixels can be imported</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>Kelmor ﾌｧｲﾙ (*.kmr)</source>
        <translation>Kelmora puzzles (*.kmr)</translation>
    </message>
    <message>
        <source>開けるすべての形式</source>
        <translation>All readable formats</translation>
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
        <source>インポート(&amp;M)…</source>
        <translation>I&amp;mport…</translation>
    </message>
    <message>
        <source>エクスポート(&amp;E)…</source>
        <translation>&amp;Export…</translation>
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
        <source>一意化の提案(&amp;F)...</source>
        <translation>Suggest &amp;Fixes...</translation>
    </message>
    <message>
        <source>推論の止まるマス(&amp;W)</source>
        <translation>Show &amp;Where Logic Stalls</translation>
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
    <message>
        <source>解答ページを付ける(&amp;A)</source>
        <translation>&amp;Add an answer page</translation>
    </message>
    <message>
        <source>解答</source>
        <translation>Answer sheet</translation>
    </message>
    <message>
        <source>解答ページ</source>
        <translation>Answer page</translation>
    </message>
    <message>
        <source>解答</source>
        <comment>the label under the title of an answer page</comment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>横向きにする</source>
        <translation>Turn to landscape</translation>
    </message>
    <message>
        <source>縦向きにする</source>
        <translation>Turn to portrait</translation>
    </message>
    <message>
        <source>%1 の用紙にする</source>
        <translation>Use %1 paper</translation>
    </message>
    <message>
        <source>マスが %1 mm と小さく、読みにくくなります</source>
        <translation>Cells of only %1 mm are hard to read</translation>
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
    <message>
        <source>SVG 解答 (*.svg)</source>
        <translation>SVG, answer sheet (*.svg)</translation>
    </message>
    <message>
        <source>PNG 解答 (*.png)</source>
        <translation>PNG, answer sheet (*.png)</translation>
    </message>
    <message>
        <source>PDF 解答ページ付き (*.pdf)</source>
        <translation>PDF with an answer page (*.pdf)</translation>
    </message>
    <message>
        <source>Web ページ (*.html)</source>
        <translation>Web page (*.html)</translation>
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
        <source>絵を少し変えて解を一つにする案を探すのじゃ
一意化の提案</source>
        <translation>Look for small changes to the picture that give it one solution
Suggest Fixes</translation>
    </message>
    <message>
        <source>列と行の解析や試し置きで決まらないマスの表示/非表示
推論の止まるマス</source>
        <translation>Show or hide the cells that line solving and probing leave undecided
Where Logic Stalls</translation>
    </message>
    <message>
        <source>パズルのタイトル、作者、著作権とメモを編集
プロパティ</source>
        <translation>Edit the title, author, copyright and notes of the puzzle
Properties</translation>
    </message>
</context>
<context>
    <name>SuggestTexts</name>
    <message>
        <source>解を一つにする</source>
        <translation>One solution</translation>
    </message>
    <message>
        <source>試し置きまでで解けるようにする（仮定なし）</source>
        <translation>Solvable with probing, without a guess</translation>
    </message>
    <message>
        <source>列と行の解析だけで解けるようにする</source>
        <translation>Solvable by line solving alone</translation>
    </message>
    <message>
        <source>空白</source>
        <translation>blank</translation>
    </message>
    <message>
        <source>色%1</source>
        <translation>colour %1</translation>
    </message>
    <message>
        <source>列 %1・行 %2: %3 → %4（未確定 %5 → %6）</source>
        <translation>Column %1, row %2: %3 → %4 (undecided %5 → %6)</translation>
    </message>
    <message>
        <source>一意化の提案を探索中… 変更 %1、未確定 %2、試した変更 %3</source>
        <translation>Looking for fixes… changes %1, undecided %2, changes tried %3</translation>
    </message>
    <message>
        <source>絵に色のマスがありません。絵を描いてから提案を求めてください。</source>
        <translation>The picture has no coloured cells. Draw a picture before asking for fixes.</translation>
    </message>
    <message>
        <source>未確定のマスがあります（枠のマス）。
全てのマスを決めた絵に提案します。</source>
        <translation>Some cells are undecided (the framed one is the first).
Fixes are suggested for a picture whose cells are all decided.</translation>
    </message>
    <message>
        <source>提案の目標を選んでください。</source>
        <translation>Choose what the fixes should reach.</translation>
    </message>
    <message>
        <source>一意化の提案を中止しました。</source>
        <translation>The search for fixes was stopped.</translation>
    </message>
    <message>
        <source>それまでに見つけた変更を一覧に示します。</source>
        <translation>The changes found so far are listed.</translation>
    </message>
    <message>
        <source>この絵には提案できません。</source>
        <translation>No fixes can be suggested for this picture.</translation>
    </message>
    <message>
        <source>この絵はもう目標を満たしています。変更は要りません。</source>
        <translation>The picture already reaches this goal. No change is needed.</translation>
    </message>
    <message>
        <source>%1 個の変更で目標に届きます。
印のマスを一覧から適用できます。</source>
        <translation>Changes needed to reach the goal: %1.
Apply the marked cells from the list.</translation>
    </message>
    <message>
        <source>目標には届きませんでした。
%1 個の変更で未確定のマスが %2 から %3 に減ります。</source>
        <translation>The goal was not reached.
The %1 changes found bring the undecided cells from %2 down to %3.</translation>
    </message>
    <message>
        <source>目標に届きます。</source>
        <translation>The goal is reached.</translation>
    </message>
    <message>
        <source>目標には届きません。</source>
        <translation>The goal is not reached.</translation>
    </message>
    <message>
        <source>解がないので、推論の止まるマスは示せません。</source>
        <translation>The puzzle has no solution, so there is no map of where logic stalls.</translation>
    </message>
</context>
<context>
    <name>SuggestionDock</name>
    <message>
        <source>一意化の提案</source>
        <translation>Suggested Fixes</translation>
    </message>
    <message>
        <source>適用(&amp;A)</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <source>全て適用(&amp;L)</source>
        <translation>Apply A&amp;ll</translation>
    </message>
</context>
</TS>
