<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 Velmora の開発者。</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>GNU GPL バージョン 3 以降でライセンスされています。</translation>
    </message>
    <message>
        <source>Velmora %1 %2 %3</source>
        <translation>Velmora %1 %2 %3</translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>centimetres</source>
        <translation>センチメートル</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>ミリメートル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>カスタムサイズ</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>単位：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>辺 1（%1）：</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>辺 2（%1）：</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>辺 1（%1）</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>辺 2（%1）</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>辺 %1 が空です。%2 のように長さを入力してください。</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>辺 %1 が数値ではありません：「%2」。%3 のように長さを入力してください。</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>辺 %1 は%2で入力されていますが、辺の単位は%3です。単位に %4 を選ぶか、%3で入力してください。</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>辺 %1 は 0 より大きくしてください。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 および %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>開けませんでした：%1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>開けませんでした：通常のファイルではありません（フォルダー、デバイス、パイプのいずれかです）</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>開けませんでした：このプログラムが読み込める形式の画像ではありません</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>開けませんでした：%1 画像ではありません</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>開けませんでした：%1 画像が破損しているか、途中で切れています</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>開けませんでした：このプログラムが読み込めない種類の %1 画像です</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>開けませんでした：カメラの RAW ファイルです。このプログラムが読み込めるのは %1 の画像です</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>大きすぎてリサイズできません：メモリが足りません</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>書き出せませんでした：%1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>書き出せませんでした：%1：%2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>書き出せませんでした：出力先の %1 が元の画像そのものです</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>開けませんでした：画像がなくなっています：%1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>大きすぎてリサイズできません：%1 x %2 ピクセルで、上限の %3 メガピクセルを超えています</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>大きすぎてリサイズできません：%1 x %2 ピクセルで、辺が上限の %3 ピクセルを超えています</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>大きすぎてリサイズできません：JPEG のスキャン数が %1 を超えています</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>大きすぎてリサイズできません：余白を加えると画像は %1 x %2 ピクセルになり、上限（1 辺 %3 ピクセルまたは %4 メガピクセル）を超えます</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>大きすぎてリサイズできません：画質 %2 でも、ファイルが上限の %1 バイトを超えます</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>大きすぎてリサイズできません：%1 インチの外枠で、幅 %2 インチのプリントに画像を置く場所がなくなります</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>大きすぎてリサイズできません：%1</translation>
    </message>
</context>
<context>
    <name>FrameWidth</name>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1（%2 リリース）</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>Velmora の情報はプログラムに付属しています。このヘルプと、ソースに含まれる README ファイルです。ここに書かれているとおりに動作しない場合は、プロジェクトの課題トラッカーに報告してください。問題を再現できるように、使用しているバージョン（編集 &gt; Velmora について...）と、問題が起きるまでの手順を書いてください。</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>Velmora でできること</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>写真プリントサービスは、4x6 インチや 5x7 インチなど、決まった形の用紙にプリントします。形の違う画像はトリミングされ、その一部が失われます。Velmora は画像の向かい合う 2 辺（上下または左右）に余白を加え、選んだプリントサイズとちょうど同じ縦横比にします。切り取りも拡大縮小もしないので、画像のピクセルはすべてそのまま残ります。Velmora は常に最高画質の JPEG を書き出し、画像のカラープロファイルと、選んだサイズでプリントされる解像度を付けるので、そのままオンラインのプリントサービスにアップロードできます。</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>サイズ メニューには %1 があり（最初のものはインチ）、サイズ &gt; カスタム... ではインチ、センチメートル、ミリメートルで任意の 2 辺を指定できます。現在のサイズはプレビューの下に表示され、次回の起動時にも引き継がれます。横長の画像は横長のまま、縦長の画像は縦長のままです。</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>Velmora が読み込める画像</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora は %1 の画像を読み込めます（HEIF には、スマートフォンで撮影した HEIC 画像も含まれます）。ファイルは名前に関係なく、先頭のバイトが示す形式で読み込まれます。先頭のバイトから形式がわからない場合に限り、名前の拡張子で判断します。HEIF と AVIF はプライマリー画像、TIFF は最初のページ、アニメーション GIF や WebP は最初のフレームが使われます。画像はまず、カメラが記録したとおりの正しい向きに回転されます。</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>1 枚の画像をリサイズする</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. サイズ メニューでプリントサイズを選びます。チェックマークが現在のサイズを示します。一覧にないサイズは、サイズ &gt; カスタム... を選び、単位を選んで 2 辺を入力します。</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. 余白の色を選びます。「余白の色を設定：」をクリックすると固定の色を選べます。ボタンの横の枠にその色が表示されます。または「余白の色を自動設定」をオンにします。この場合 Velmora は、画像の最も外側のピクセルで最も多い色を使います。ただし、その色がそれらのピクセルのうち少なくともしきい値の割合を占めている場合に限り、そうでなければ固定の色を使います。</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. ファイル &gt; 画像をリサイズ...（Ctrl+O）を選び、画像を選択します。</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. 新しいファイルの名前とフォルダーを選びます。.jpg や .jpeg を付けずに入力した名前には .jpg が付きます。Velmora はファイルを書き出してプレビューに表示し、下の一覧に行を追加します。行には、画像の名前、元の幅・高さ・縦横比、新しい幅・高さ・縦横比、さらに自動の色の場合は最も多い色が縁に占める割合が表示されます。</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>行のツールチップには、書き出したファイルの名前と、1 インチあたりのドット数（dpi）で表したプリント解像度、または画像が失敗した理由が表示されます。行の先頭の警告マークは、選んだプリントサイズで %1 dpi 未満になる画像を示します。そのサイズでシャープにプリントするにはピクセルが足りず、ぼやけて見えることがあります。その画像には小さいプリントサイズを選ぶか、ピクセル数の多い画像を使ってください。</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. 色やサイズが気に入らない場合は、変更して 再実行 をクリックします（または ファイル &gt; 再実行、Ctrl+R）。同じ画像が同じファイルにもう一度処理されます。自動の色の場合は、しきい値 の列を参考に、次に試すしきい値を選べます。</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>編集 &gt; リサイズした画像をコピー は、プレビューの画像をクリップボードに入れます。編集 &gt; クリップボードから新規画像（Ctrl+V、テキスト欄にキーボードのフォーカスがないとき）は、クリップボードの画像を同じようにリサイズします。その行の名前は temp.jpg になります。</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>1 枚以上の画像を書き出した処理の後、Velmora はプリントサービスに移動するかどうかを尋ねます。はい を選ぶと Web ブラウザーでそのページが開きます。「今後は確認しない」にチェックを付けると、この質問は表示されなくなります。ヘルプ &gt; 処理ごとにプリント注文を確認 で元に戻せます。作業が終わったら、新しいファイルをプリントサービスにアップロードしてください：%1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>フォルダー全体をリサイズする</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. 上と同じように、プリントサイズと余白の色を選びます。</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. ファイル &gt; フォルダーをリサイズ...（Ctrl+Shift+O）を選び、画像の入ったフォルダーを選択します。</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. 保存先フォルダーを選択します。元のフォルダーは選べません。各画像は、元の名前で拡張子を .jpg にして保存先に書き出されます。同じ名前のファイルがすでにある場合は、警告なしに置き換えられます。</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>2 つの画像が同じ名前になる場合（holiday.jpg と holiday.png はどちらも holiday.jpg になります）、名前順で最初の画像がその名前を使い、以降の画像には holiday-2.jpg、holiday-3.jpg… のうち最初の空いている名前が付きます。すべての名前は最初の画像を書き出す前に決まるので、同じ処理の結果が別の結果を置き換えることはありません。</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. フォルダー内のすべての項目について、名前順に行が表示されます。隠し項目（名前がピリオドで始まるもの）は除かれます。画像でないファイルには、開けなかったことを示す行が表示されます。大きなフォルダーでは進行状況が表示され、キャンセルもできます。それまでに完了した画像は残ります。行をダブルクリックすると、その結果がプレビューに表示されます。再実行 を使うと、現在の設定でフォルダー全体がもう一度処理されます。</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>作業が終わったら、新しいファイルをプリントサービスにアップロードしてください：%1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>写真情報</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>写真には通常、それ自体の情報が含まれています。撮影日時、カメラ、多くの場合は撮影場所（GPS 座標、都市名）、そして後から加えたタイトル、キーワード、キャプション、著作権表示などです。Velmora はこれらを、余白に合わせて修正したうえで新しいファイルにコピーします。サイズ メニューの一番下にある 2 つの項目で、これ以降にリサイズするすべての画像（1 枚ずつ、フォルダー全体、複数まとめて）と 再実行 について、この動作を変えられます：</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>サイズ &gt; 位置情報を削除 は、写真の撮影場所を除きます。GPS 情報と、XMP および IPTC の場所の項目（都市、地域、国、場所）です。日付、カメラ、タイトル、キーワードなど、その他の情報は残ります。</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>サイズ &gt; 写真情報をすべて削除 は、EXIF、XMP、IPTC の情報をすべて除きます。これがオンの間は 位置情報を削除 もオンになり、変更できません。位置情報はほかの情報と一緒に除かれるからです。写真情報をすべて削除 をオフにすると、位置情報を削除 は自分で選んだ状態に戻ります。</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>どちらの場合もカラープロファイルは残るので、見たとおりの色でプリントされます。選んだサイズで画像をプリントする解像度も残ります。どちらの選択も、次に Velmora を起動したときに引き継がれます。</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>複数の画像とドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>画像やフォルダーをメインウィンドウにドロップすると、リサイズできます。元のファイルはそのままの場所に残ります。画像 1 枚は 画像をリサイズ... と同じように処理され、Velmora は新しいファイルの名前を尋ねます。フォルダー 1 つは フォルダーをリサイズ... と同じように処理され、Velmora は保存先フォルダーを尋ねます。複数の画像は、届いた順に 1 つの処理として、選んだ保存先フォルダーに書き出されます。保存先フォルダーにはそれらの画像が入っていてはいけません。同じ名前になる結果には上と同じように番号が付き、再実行 では同じ画像がもう一度処理されます。画像でない名前や、ほかのものと一緒にドロップされたフォルダーは、メッセージを表示して受け付けません。</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>コマンドライン</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>Velmora の起動時に指定した画像やフォルダーは、ウィンドウにドロップしたときと同じように開かれます。例：velmora holiday.jpg、velmora ~/Scans、velmora beach.jpg dunes.png sea.gif。velmora --help、velmora --help-all、velmora --version は、ウィンドウを開かずに応答します。</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>velmora-fit コマンドは、同じ処理をウィンドウなしで行います。スクリプトや、多数の画像を一度に処理するときに使います。例：velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg。ラボが求める指定を、ウィンドウと同じように受け付けます。--quality N は JPEG を画質 N（1～100、既定値は 100）で書き出します。--max-size サイズ は、ファイルが収まる最高の画質を選んで、すべてのファイルを 20M などのサイズ未満に抑えます。--frame 幅 は 3mm などの外枠を四辺すべてに加えます。--srgb は色を sRGB に変換します。--min-dpi N は低解像度の警告を N dpi に変更します。velmora-fit --help ですべてのオプションが一覧表示され、man velmora-fit でその説明を読めます。</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>ラボが求めるもの</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>サイズ &gt; sRGB に変換 は、すべての画像の色を、ほとんどのラボがプリントに使う色空間である sRGB に変換し、ファイルにもそのように記録します。カラープロファイルのない画像はそのままです。サイズ &gt; 画質とファイルサイズ... では、JPEG の画質（最初は 100）、各ファイルのサイズの上限（ファイルが収まる最高の画質が選ばれます。画質 50 でも収まらない画像は失敗となり、その旨が表示されます）、行に警告を出すプリント解像度の下限を設定します。プレビューの下の 外枠 欄は、その幅の外枠をプリントの四辺すべてに余白の色で加え、ラボでの断裁で画像が切れないようにします。幅はカスタムサイズのダイアログで選んだ単位で指定します。これらの設定はすべて次回の起動時にも引き継がれます。</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>このヘルプ</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>ヘルプ &gt; ヘルプを表示（F1）でこのウィンドウが開くか、前面に表示されます。Esc キーで閉じます。テキストは選択してコピーできますが、変更しても保存されません。このウィンドウが前面にある間は、メインウィンドウのコマンドは使えません。もう一度使うには、メインウィンドウをクリックしてください。</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>質問、要望、不具合の報告は、プロジェクトの課題トラッカーで受け付けています。バージョンと、問題を再現する手順を書いてください。</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>バージョン履歴</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1（%2）：最初のリリース。標準とカスタムのプリントサイズ、固定または自動の余白の色、1 枚の画像・フォルダー全体・クリップボードの処理、再実行、次回の起動に引き継がれる設定。</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>利用条件</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora は現状のまま提供され、いかなる保証もありません。ご自身の責任でお使いください。大切な画像はコピーを残しておいてください。Amazon は Amazon.com, Inc. またはその関連会社の商標です。Velmora は同社が作成したものでも、推奨するものでもありません。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>ヘルプのテキスト</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>キャンセル：%1、%2、%3、%4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>書き出し %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失敗 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>スキップ %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>未開始 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>画像をリサイズ(&amp;R)...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>フォルダーをリサイズ(&amp;D)...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>サブフォルダーを含める(&amp;S)</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>再実行(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>リサイズした画像をコピー(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>クリップボードから新規画像(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>サイズ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>ヘルプを表示(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>処理ごとにプリント注文を確認(&amp;A)</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>カスタム %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>カスタム(&amp;U)...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>位置情報を削除(&amp;L)</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>写真情報をすべて削除(&amp;P)</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>sRGB に変換(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>画質とファイルサイズ(&amp;Q)...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>Velmora について(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>画質とファイルサイズ</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>各ファイルの上限</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG 画質：</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>次の値未満で警告：</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>JPEG 画質（1～100）</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>最大ファイルサイズ（メガバイト）</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>プリント解像度の下限（1 インチあたりのドット数）</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>1～100。上限がある場合は試す最高の画質</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi（プリントサイズ時）</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>JPEG 画質は 1～100 の整数にしてください。</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>サイズの上限は、%1 のように 0 より大きいメガバイト数にしてください。</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>プリント解像度の下限は、1～%1 の整数（1 インチあたりのドット数）にしてください。</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>画像のリサイズが完了しました。Amazon Prints に移動しますか？</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>Web ブラウザーで Amazon Prints が開き、リサイズした画像をアップロードできます。  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>今後は確認しない</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation>開始済みの画像を仕上げています…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>入力した名前には拡張子「.jpg」が付きますが、その名前のファイルがすでにあります。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>%1 にフォルダーがありません。</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>外枠の幅を %1 のように %2 で入力してください。0 にすると外枠は付きません。</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>外枠の幅は 0 以上にしてください。</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>外枠で画像を置く場所がなくなります。</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>各辺 %1 の外枠が、プリントの短辺 %2 をすべて占めてしまいます。%3 より狭い外枠か、大きいプリントサイズを選んでください。</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>クリップボードの画像をリサイズ用に保存できませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>「%1」は元の「%2」と同じファイルです。%3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>フォルダー「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>フォルダー「%1」に書き込めません。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>フォルダー「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>%1 にファイルもフォルダーもありません。</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora がリサイズできるのは、%1 の画像と、それらの入ったフォルダーです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>「%1」は Velmora で開ける画像ではありません。</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>リサイズする画像ファイルを選択</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>リサイズした画像に名前を付けて保存</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>リサイズする元画像のフォルダーを選択</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>リサイズした画像の保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>保存先フォルダーが元のフォルダーと同じです。</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>リサイズした画像が元の画像を置き換えてしまいます。</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>保存先に選んだ画像は、リサイズ中の画像そのものです。元の画像を残すため、別の名前を選んでください。</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>保存先フォルダーに、リサイズ中の画像が入っています。</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>リサイズした画像が元の画像を置き換えてしまいます。</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>元の画像を残すため、別の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora はそこにファイルを作成できません。別の保存先フォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora がリサイズできるのは、一度に 1 つのフォルダーか、画像だけです。</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>フォルダーだけを開くか、フォルダーを含めずに画像を開いてください。</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>リサイズした画像が元の画像と同じ場所に書き出され、名前が「.jpg」で終わる画像が置き換えられてしまいます。別の保存先フォルダーを選んでください。</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>リサイズした画像を %1 から読み込めなくなりました。</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>%1 に書き出しました</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>このプリントサイズで %1 dpi：%2 dpi 未満のため、ぼやけて見えることがあります</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>このプリントサイズで %1 dpi</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>写真情報の一部を読み込めなかったため、除きました。</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>カメラの写真情報が JPEG には大きすぎたため、除きました。</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>カメラメーカー独自の情報が JPEG には大きすぎたため、除きました。</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>そのままにしました：%1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>開けない</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎる</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>書き出せない</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>既存</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>元の名前</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>元の x</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>元の y</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>元の縦横比</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>新しい x</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>新しい y</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>新しい縦横比</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>フォルダー「%1」が妨げになっています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>「%1」はファイルですが、フォルダーが必要です。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>フォルダー「%1」は変更を許可していません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>「%1」は読み取り専用のディスク上にあります。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>「%1」のあるディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>フォルダー「%1」は存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>「%1」は循環しているシンボリックリンクです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>「%1」はファイルでもフォルダーでもありません。</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>このシステムには、プログラムの設定を置くフォルダーが定められていません。</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora は設定を「%1」に保存します。%2 このセッションで変更した設定は、次回には反映されません。</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>このプログラムの新しいバージョン %1 が公開されています。Web ブラウザーでダウンロードページを開いて入手しますか？</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>どちらのサイズも 0 より大きくしてください</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>このリンクをクリックして Amazon に移動し、リサイズした画像をアップロードしてください：</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>外枠：</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>余白の色を設定：</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>余白の色を自動設定</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>しきい値：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>再実行</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>リサイズした画像のプレビュー</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Amazon Prints へのリンク</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>余白の色</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>しきい値（パーセント）</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>リサイズした画像</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>外枠（インチ）</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>外枠（センチメートル）</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>外枠（ミリメートル）</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>プリントサイズ：%1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>余白の色を選択</translation>
    </message>
</context>
</TS>
