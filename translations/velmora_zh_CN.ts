<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation>Copyright © 2026 Velmora 开发者。</translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation>依据 GNU GPL 第 3 版或更高版本授权。</translation>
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
        <translation>厘米</translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation>自定义尺寸</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation>边 1（%1）：</translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation>边 2（%1）：</translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation>边 1（%1）</translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation>边 2（%1）</translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation>边 %1 为空。请输入长度，例如 %2。</translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation>边 %1 不是数字：“%2”。请输入长度，例如 %3。</translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation>边 %1 的单位是%2，但两边的单位是%3：请选择 %4 作为单位，或以%3输入。</translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation>边 %1 必须大于零。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 和 %2</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Could not be opened: %1</source>
        <translation>无法打开：%1</translation>
    </message>
    <message>
        <source>Could not be opened: not a regular file (a folder, a device or a pipe)</source>
        <translation>无法打开：不是普通文件（而是文件夹、设备或管道）</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a picture in a format this program reads</source>
        <translation>无法打开：该文件不是本程序能读取的格式的图片</translation>
    </message>
    <message>
        <source>Could not be opened: the file is not a %1 picture</source>
        <translation>无法打开：该文件不是 %1 图片</translation>
    </message>
    <message>
        <source>Could not be opened: the %1 picture is damaged or cut short</source>
        <translation>无法打开：该 %1 图片已损坏或不完整</translation>
    </message>
    <message>
        <source>Could not be opened: the file is a kind of %1 picture this program does not read</source>
        <translation>无法打开：该文件是本程序无法读取的一种 %1 图片</translation>
    </message>
    <message>
        <source>Could not be opened: a camera raw file; this program reads %1</source>
        <translation>无法打开：这是相机 RAW 文件；本程序能读取 %1 格式的图片</translation>
    </message>
    <message>
        <source>Too large to resize: not enough memory</source>
        <translation>太大，无法调整：内存不足</translation>
    </message>
    <message>
        <source>Could not be written: %1</source>
        <translation>无法写入：%1</translation>
    </message>
    <message>
        <source>Could not be written: %1: %2</source>
        <translation>无法写入：%1：%2</translation>
    </message>
    <message>
        <source>Could not be written: the output %1 is the picture itself</source>
        <translation>无法写入：输出文件 %1 就是图片本身</translation>
    </message>
    <message>
        <source>Could not be opened: the picture is gone: %1</source>
        <translation>无法打开：图片已不存在：%1</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, over the limit of %3 megapixels</source>
        <translation>太大，无法调整：%1 x %2 像素，超过 %3 百万像素的上限</translation>
    </message>
    <message>
        <source>Too large to resize: %1 x %2 pixels, a side over the limit of %3 pixels</source>
        <translation>太大，无法调整：%1 x %2 像素，有一边超过 %3 像素的上限</translation>
    </message>
    <message>
        <source>Too large to resize: the JPEG has more than %1 scans</source>
        <translation>太大，无法调整：该 JPEG 的扫描数超过 %1</translation>
    </message>
    <message>
        <source>Too large to resize: padded, the picture would be %1 x %2 pixels, over the limit of %3 pixels a side or %4 megapixels</source>
        <translation>太大，无法调整：加上边框后图片将为 %1 x %2 像素，超过每边 %3 像素或 %4 百万像素的上限</translation>
    </message>
    <message>
        <source>Too large to resize: the file would be larger than the limit of %1 bytes even at quality %2</source>
        <translation>太大，无法调整：即使质量为 %2，文件仍会超过 %1 字节的上限</translation>
    </message>
    <message>
        <source>Too large to resize: a frame of %1 in leaves no room for the picture on a print %2 in across</source>
        <translation>太大，无法调整：%1 英寸的留边在宽 %2 英寸的冲印件上没有为图片留下空间</translation>
    </message>
    <message>
        <source>Too large to resize: %1</source>
        <translation>太大，无法调整：%1</translation>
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
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation>Velmora %1，发布于 %2</translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation>有关 Velmora 的资料随程序一起提供：即本帮助和源代码中的 README 文件。如果某项功能与这里的描述不符，请到项目的问题跟踪系统报告。请注明所用的版本（编辑 &gt; 关于 Velmora...），并列出引发问题的操作步骤，以便重现问题。</translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation>Velmora 的用途</translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation>照片冲印服务使用固定形状的相纸冲印，例如 4x6 或 5x7 英寸。形状不同的图片会被裁剪以适应相纸，其中一部分会丢失。Velmora 在图片相对的两边（上下或左右）添加边框，使图片的宽高比与所选冲印尺寸完全一致。不裁剪，也不缩放：图片的每个像素都原样保留。Velmora 始终以最高质量写出 JPEG，并附带图片的颜色配置文件和按所选尺寸冲印所需的分辨率，可以直接上传到在线冲印服务。</translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation>“尺寸”菜单提供 %1（第一个以英寸为单位），“尺寸 &gt; 自定义...”可以用英寸、厘米或毫米指定任意两边。当前生效的尺寸显示在预览下方，下次启动时依然保留。横向图片保持横向，纵向图片保持纵向。</translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation>Velmora 能读取的图片</translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation>Velmora 能读取 %1 格式的图片（HEIF 包括手机拍摄的 HEIC 图片）。文件按其开头字节所显示的格式读取，与文件名无关；只有开头字节无法判断格式时，才由文件扩展名决定。HEIF 和 AVIF 取其主图像，TIFF 取第一页，动态 GIF 或 WebP 取第一帧。图片会先按照相机记录的方向转正。</translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation>调整单张图片</translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation>1. 在“尺寸”菜单中选择冲印尺寸。勾选标记表示当前生效的尺寸。若所需尺寸不在列表中，请选择“尺寸 &gt; 自定义...”，选择单位并输入两边的长度。</translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation>2. 选择边框颜色。单击“设置边框颜色：”可选择固定颜色，按钮旁的色块会显示该颜色。也可以打开“自动边框颜色”：此时 Velmora 使用图片最外圈像素中最常见的颜色，前提是该颜色至少占这些像素的“阈值”百分比，否则使用固定颜色。</translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation>3. 选择“文件 &gt; 调整图片...”（Ctrl+O），然后选择图片。</translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation>4. 选择新文件的名称和文件夹；输入的名称若没有 .jpg 或 .jpeg，会自动加上 .jpg。Velmora 写出文件，在预览中显示，并在下方列表中添加一行：图片名称、原来的宽度、高度和宽高比、新的宽度、高度和宽高比，以及使用自动颜色时最常见颜色在边缘中所占的比例。</translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation>每行的工具提示会显示写出的文件名及其以每英寸点数（dpi）表示的冲印分辨率，或说明该图片失败的原因。行首的警告标志表示该图片在所选冲印尺寸下低于 %1 dpi：它的像素不足以清晰地冲印这个尺寸，看起来可能发虚。请为它选择较小的冲印尺寸，或使用像素更多的图片。</translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation>5. 对颜色或尺寸不满意？修改后单击“重新处理”（或“文件 &gt; 重新处理”，Ctrl+R）：同一张图片会再次处理并写入同一个文件。使用自动颜色时，“阈值”列可帮助您为下一次尝试选择阈值。</translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation>“编辑 &gt; 复制调整后的图片”将预览中的图片放到剪贴板。“编辑 &gt; 从剪贴板新建图片”（Ctrl+V，在没有文本框获得键盘焦点时）以同样的方式调整剪贴板中的图片；它所在的行名为 temp.jpg。</translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation>在至少写出一张图片的任务完成后，Velmora 会询问您是否要前往冲印服务；选择“是”会在网页浏览器中打开其页面。勾选“不再询问”可不再显示此问题；“帮助 &gt; 每次任务后询问冲印”可恢复询问。完成后，请将新文件上传到冲印服务：%1</translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation>调整整个文件夹</translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation>1. 按上述方法选择冲印尺寸和边框颜色。</translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation>2. 选择“文件 &gt; 调整文件夹...”（Ctrl+Shift+O），然后选择存放图片的文件夹。</translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation>3. 选择目标文件夹。它不能是源文件夹。每张图片都以自己的名称、扩展名 .jpg 写入其中。已存在的同名文件会被直接替换，不会发出警告。</translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation>当两张图片会得到相同的名称时（holiday.jpg 和 holiday.png 都会变成 holiday.jpg），按名称排序的第一张保留该名称，之后的每一张依次取 holiday-2.jpg、holiday-3.jpg 等名称中第一个未被占用的。所有名称都在写出第一张图片之前确定，因此同一任务的结果不会替换另一个结果。</translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation>4. 文件夹中的每个项目按名称顺序列为一行；隐藏项目（名称以点开头）不会列出。不是图片的文件也有一行，说明无法打开。较大的文件夹会显示进度，并可以取消；已完成的图片会保留。双击某行可在预览中查看其结果。“重新处理”会用当前设置重新处理整个文件夹。</translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation>完成后，请将新文件上传到冲印服务：%1</translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation>照片信息</translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation>照片通常带有自身的信息：拍摄日期和时间、相机，常常还有拍摄地点（GPS 坐标、城市），以及后来添加的标题、关键字、说明或版权声明。Velmora 会将这些信息复制到新文件中，并根据边框进行修正。“尺寸”菜单底部的两个选项可以改变这一点，对今后调整的每张图片（无论是单张、整个文件夹还是多张一起）以及“重新处理”都有效：</translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation>“尺寸 &gt; 删除位置信息”会去掉照片的拍摄地点：GPS 信息以及 XMP 和 IPTC 中的地点字段（城市、地区、国家、位置）。日期、相机、标题、关键字等其他信息保留。</translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation>“尺寸 &gt; 删除全部照片信息”会去掉全部信息：EXIF、XMP 和 IPTC 信息。勾选此项时，“删除位置信息”也会被勾选且无法更改，因为位置信息会与其他信息一起去掉；取消勾选“删除全部照片信息”即可恢复您自己对“删除位置信息”的选择。</translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation>无论哪种情况，颜色配置文件都会保留，因此冲印出的颜色与屏幕上看到的一致；按所选尺寸冲印图片的分辨率也会保留。这两个选择在下次启动 Velmora 时依然有效。</translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation>多张图片与拖放</translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation>将图片或文件夹拖放到主窗口即可调整它们；原始文件保留在原处。单张图片的处理方式与“调整图片...”相同：Velmora 会询问新文件的名称。单个文件夹的处理方式与“调整文件夹...”相同：Velmora 会询问目标文件夹。多张图片按拖入的顺序组成一个任务，写入您选择的目标文件夹，该文件夹中不能包含其中任何一张；会重名的结果按上述方式编号，“重新处理”会再次处理同样的图片。不是图片的名称，或与其他内容一起拖入的文件夹，会被拒绝并显示消息。</translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation>命令行</translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation>启动 Velmora 时指定的图片和文件夹，会像拖放到窗口上一样被打开：velmora holiday.jpg、velmora ~/Scans 或 velmora beach.jpg dunes.png sea.gif。velmora --help、velmora --help-all 和 velmora --version 会直接给出回答，不打开窗口。</translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation>velmora-fit 命令无需窗口即可完成同样的工作，适用于脚本和一次处理大量图片，例如：velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg。它和窗口一样接受冲印店的各种要求：--quality N 以质量 N（1 到 100，默认 100）编码 JPEG；--max-size 大小 通过选用文件能满足限制的最高质量，使每个文件都小于例如 20M 的大小；--frame 宽度 在四边都加上例如 3mm 的留边；--srgb 将颜色转换为 sRGB；--min-dpi N 将低分辨率警告改为 N dpi。velmora-fit --help 列出它的全部选项，man velmora-fit 对这些选项有详细说明。</translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation>冲印店的要求</translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation>“尺寸 &gt; 转换为 sRGB”会将每张图片的颜色转换为 sRGB，即大多数冲印店冲印所用的色彩空间，并在文件中作相应标记；没有颜色配置文件的图片保持不变。“尺寸 &gt; 质量和文件大小...”用于设置 JPEG 质量（初始为 100）、每个文件的大小上限（选用文件能满足限制的最高质量；即使质量为 50 仍超出限制的图片会失败并给出说明），以及低于多少冲印分辨率时在行中发出警告。预览下方的“留边”字段会在冲印件的四边都加上该宽度的留边，颜色与边框相同，使冲印店裁切时不会切掉图片的任何部分；其宽度以自定义尺寸对话框中所选的单位计量。所有这些设置在下次运行时依然保留。</translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation>本帮助</translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation>“帮助 &gt; 显示帮助”（F1）会打开此窗口，或将其置于最前；按 Esc 键关闭。您可以选择并复制其中的文字；对文字所做的修改不会保留。此窗口在最前时，主窗口的命令不可用：单击主窗口即可再次使用。</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation>欢迎在项目的问题跟踪系统中提出问题、建议和错误报告。请注明版本以及重现问题的步骤。</translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation>版本历史</translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation>%1（%2）：首个版本。标准和自定义冲印尺寸、固定或自动边框颜色、单张图片、整个文件夹和剪贴板、重新处理，以及在多次运行之间保留的设置。</translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation>Velmora 按“现状”提供，不附带任何担保。使用风险由您自行承担；请为您珍视的图片保留副本。Amazon 是 Amazon.com, Inc. 或其关联公司的商标；Velmora 并非由其制作或认可。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation>已取消：%1，%2，%3，%4</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation>
            <numerusform>已写入 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>失败 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>跳过 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation>
            <numerusform>未开始 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation>调整图片(&amp;R)...</translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation>调整文件夹(&amp;D)...</translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation>包含子文件夹(&amp;S)</translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation>重新处理(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation>复制调整后的图片(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation>从剪贴板新建图片(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>尺寸(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation>显示帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation>每次任务后询问冲印(&amp;A)</translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation>自定义 %1...</translation>
    </message>
    <message>
        <source>C&amp;ustom...</source>
        <translation>自定义(&amp;U)...</translation>
    </message>
    <message>
        <source>Remove &amp;Location</source>
        <translation>删除位置信息(&amp;L)</translation>
    </message>
    <message>
        <source>Remove All &amp;Photo Information</source>
        <translation>删除全部照片信息(&amp;P)</translation>
    </message>
    <message>
        <source>Convert to s&amp;RGB</source>
        <translation>转换为 sRGB(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Quality and File Size...</source>
        <translation>质量和文件大小(&amp;Q)...</translation>
    </message>
    <message>
        <source>A&amp;bout Velmora...</source>
        <translation>关于 Velmora(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation>质量和文件大小</translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation>每个文件不超过</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG 质量：</translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation>低于此值时警告：</translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation>JPEG 质量，1 到 100</translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation>最大文件大小（兆字节）</translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation>最低冲印分辨率（每英寸点数）</translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation>1 到 100；有大小上限时为尝试的最高质量</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation>dpi（按冲印尺寸）</translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation>JPEG 质量必须是 1 到 100 之间的整数。</translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation>大小上限必须是大于 0 的兆字节数，例如 %1。</translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation>最低冲印分辨率必须是 1 到 %1 之间的整数（每英寸点数）。</translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation>您的图片已调整完毕。是否前往 Amazon Prints？</translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation>将通过网页浏览器打开 Amazon Prints，以便您上传调整后的图片。  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再询问</translation>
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
        <translation>正在完成已开始处理的图片…</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。是否替换？</translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation>输入的名称会加上扩展名“.jpg”，而该名称的文件已经存在。</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation>%1 处没有文件夹。</translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation>请以%2为单位输入留边宽度，例如 %1；输入 0 表示不加留边。</translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation>留边宽度必须大于或等于 0。</translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation>留边没有为图片留下空间。</translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation>每边 %1 的留边占满了冲印件长度为 %2 的短边。请选择窄于 %3 的留边，或更大的冲印尺寸。</translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation>无法保存剪贴板中的图片以进行调整。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation>“%1”与原始文件“%2”是同一个文件。%3</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation>无法读取文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation>无法写入文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation>找不到文件夹“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation>找不到“%1”。</translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation>%1 处没有文件或文件夹。</translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation>Velmora 可以调整 %1 格式的图片，以及存放这些图片的文件夹。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation>“%1”不是 Velmora 能打开的图片。</translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation>选择要调整的图片文件</translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation>将调整后的图片另存为</translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation>选择存放要调整的源图片的文件夹</translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation>选择调整后图片的目标文件夹</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation>目标文件夹就是源文件夹。</translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation>调整后的图片会替换原始图片。</translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation>选择保存的图片正是要调整的图片。请选择其他名称，以保留原始图片。</translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation>目标文件夹中包含要调整的图片。</translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation>调整后的图片会替换某张原始图片。</translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation>请选择其他目标文件夹，以保留原始图片。</translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation>Velmora 无法在该处创建文件。请选择其他目标文件夹。</translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation>Velmora 一次只能调整一个文件夹，或单独的图片。</translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation>请单独打开文件夹，或只打开图片而不含任何文件夹。</translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation>调整后的图片会写到原始图片中间，名称以“.jpg”结尾的图片会被替换。请选择其他目标文件夹。</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>The resized picture can no longer be read from %1.</source>
        <translation>无法再从 %1 读取调整后的图片。</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>%1 dpi at this print size: below %2 dpi, the print may look soft</source>
        <translation>此冲印尺寸下为 %1 dpi：低于 %2 dpi，冲印件看起来可能发虚</translation>
    </message>
    <message>
        <source>%1 dpi at this print size</source>
        <translation>此冲印尺寸下为 %1 dpi</translation>
    </message>
    <message>
        <source>Some of the photo information could not be read and was left out.</source>
        <translation>部分照片信息无法读取，已去掉。</translation>
    </message>
    <message>
        <source>The camera&apos;s photo information was too large for a JPEG and was left out.</source>
        <translation>相机的照片信息对 JPEG 来说过大，已去掉。</translation>
    </message>
    <message>
        <source>The camera maker&apos;s own notes were too large for a JPEG and were left out.</source>
        <translation>相机制造商自己的注释对 JPEG 来说过大，已去掉。</translation>
    </message>
    <message>
        <source>Left as it was: %1</source>
        <translation>保持原样：%1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>to open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>过大</translation>
    </message>
    <message>
        <source>to write</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>exists</source>
        <translation>已存在</translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation>原始名称</translation>
    </message>
    <message>
        <source>Old x</source>
        <translation>原 x</translation>
    </message>
    <message>
        <source>Old y</source>
        <translation>原 y</translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation>原宽高比</translation>
    </message>
    <message>
        <source>New x</source>
        <translation>新 x</translation>
    </message>
    <message>
        <source>New y</source>
        <translation>新 y</translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation>新宽高比</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation>文件夹“%1”占用了所需的位置。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation>“%1”是文件，但此处需要文件夹。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation>文件夹“%1”不允许更改。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation>“%1”位于只读磁盘上。</translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation>“%1”所在的磁盘已满。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation>“%1”是一个循环指向自身的符号链接。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation>“%1”既不是文件也不是文件夹。</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>无法保存您的设置。</translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation>此系统没有指定存放程序设置的文件夹。</translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation>Velmora 将设置保存在“%1”中。%2 本次会话中对设置所做的更改在下次启动时将不会保留。</translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation>此程序的新版本 %1 现已发布。是否在网页浏览器中打开下载页面以获取？</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation>两个尺寸都必须大于零</translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation>单击此链接前往 Amazon 上传调整后的图片：</translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation>留边：</translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation>设置边框颜色：</translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation>自动边框颜色</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>阈值：</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation>重新处理</translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation>调整后图片的预览</translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation>Amazon Prints 的链接</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation>阈值（百分比）</translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation>调整后的图片</translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation>留边（英寸）</translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation>留边（厘米）</translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation>留边（毫米）</translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation>冲印尺寸：%1</translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation>选择边框颜色</translation>
    </message>
</context>
</TS>
