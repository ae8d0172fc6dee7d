<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>Copyright © 2026 the Velmora developers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licensed under the GNU GPL, version 3 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora %1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CustomSizeWindow</name>
    <message>
        <source>centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 1 (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 2 (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 1 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side 2 in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 is empty. Type a length such as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 is not a number: &quot;%2&quot;. Type a length such as %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 is in %2, but the sides are in %3: choose %4 as the unit, or type %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side %1 must be larger than zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactLists</name>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameWidth</name>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpDocument</name>
    <message>
        <source>Velmora %1, released %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information about Velmora comes with the program: this help and the README file of its source. If something does not work as described here, please report it to the project&apos;s issue tracker. Say which version you use (Edit &gt; About Velmora...) and list the steps that make the problem happen, so that it can be reproduced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHAT VELMORA DOES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A photo-print service prints on paper of fixed shapes, such as 4x6 or 5x7 inches. A picture of another shape is cropped to fit, and part of it is lost. Velmora adds a border to two opposite sides of the picture (above and below, or left and right) so that it has exactly the shape of the print size you choose. Nothing is cut off and nothing is scaled: every pixel of the picture is kept as it is. Velmora always writes a JPEG at the highest quality, with the picture&apos;s colour profile and a resolution that prints it at the chosen size, ready to upload to the online print service.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Size menu offers %1 (the first in inches), and Size &gt; Custom... any other two sides in inches, centimetres or millimetres. The size in force is shown under the preview, and comes back at the next start. A landscape picture stays landscape and a portrait stays portrait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PICTURES VELMORA READS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora reads %1 pictures (HEIF includes the HEIC pictures that phones take). A file is read in the format its first bytes show, whatever its name says; only when they show none does the ending of its name decide. HEIF and AVIF give their primary image, TIFF its first page, an animated GIF or WebP its first frame. Pictures are turned upright first, as the camera recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESIZING ONE IMAGE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Choose the print size in the Size menu. The check mark shows the size in force. For a size that is not listed, choose Size &gt; Custom..., choose the unit and enter the two sides.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Choose the border colour. Click &quot;Set Border Color:&quot; to pick a fixed colour; the box beside the button shows it. Or switch on &quot;Automatic Border Color&quot;: Velmora then uses the most common colour of the picture&apos;s outermost pixels, provided that colour covers at least the Threshold percentage of them, and the fixed colour otherwise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Choose File &gt; Resize Image... (Ctrl+O) and select the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Choose the name and folder of the new file; a name typed without .jpg or .jpeg gets .jpg added. Velmora writes it, shows it in the preview and adds a row to the list below: the picture&apos;s name, its old width, height and shape, its new width, height and shape and, with the automatic colour, the share of the edge that the most common colour covers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row&apos;s tooltip names the written file and its print resolution in dots per inch (dpi), or says why the picture failed. A warning sign at the start of a row marks a picture below %1 dpi at the chosen print size: it has too few pixels for a sharp print of that size and may look soft. Choose a smaller print size for it, or a picture with more pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Not happy with the colour or the size? Change them and click Re-Do (or File &gt; Re-Do, Ctrl+R): the same picture is done again into the same file. With the automatic colour, the Threshold column helps you choose a threshold for the next try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit &gt; Copy Resized Image puts the picture in the preview on the clipboard. Edit &gt; New Image From Clipboard (Ctrl+V, while no text field has the keyboard) resizes the picture on the clipboard in the same way; its row is named temp.jpg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After a job that wrote at least one picture, Velmora asks whether you want to go to the print service; Yes opens its page in your web browser. Tick &quot;Don&apos;t ask again&quot; to stop the question; Help &gt; Ask About Prints After Each Job brings it back. When you are done, upload the new file to the print service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RESIZING A WHOLE DIRECTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Choose the print size and the border colour as above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Choose File &gt; Resize Directory... (Ctrl+Shift+O) and select the directory that holds the pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Select the destination directory. It must not be the source directory. Every picture is written there under its own name ending in .jpg. A file of that name that is already there is replaced without warning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When two pictures would get the same name (holiday.jpg and holiday.png both become holiday.jpg), the first in name order keeps it and each later one gets the first free name of holiday-2.jpg, holiday-3.jpg and so on. All names are decided before the first picture is written, so a result never replaces another result of the same job.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. A row is listed for every entry of the directory, in name order; hidden entries (whose names start with a point) are left out. A file that is not a picture gets a row saying it failed to open. A large directory shows its progress and can be cancelled; the pictures finished so far are kept. Double-click a row to see its result in the preview. Re-Do does the whole directory again with the current settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you are done, upload the new files to the print service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PHOTO INFORMATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A photo usually carries information of its own: the date and time it was taken, the camera, often the place (GPS coordinates, a city), and a title, keywords, a caption or a copyright notice added later. Velmora copies it into the new file, corrected for the border. Two items at the foot of the Size menu change that for every picture you resize from now on, one by one, a whole directory or several at once, and for Re-Do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size &gt; Remove Location leaves out where the photo was taken: the GPS information and the place fields (city, region, country, location) of XMP and IPTC. The date, the camera, the title, the keywords and the rest stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size &gt; Remove All Photo Information leaves out all of it: the EXIF, XMP and IPTC information. While it is checked, Remove Location is checked too and cannot be changed, since the location goes with everything else; uncheck Remove All to get your own Remove Location choice back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Either way the colour profile stays, so the colours print as they look, and so does the resolution that prints the picture at the chosen size. Both choices are kept for the next time you start Velmora.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEVERAL PICTURES AND DRAG AND DROP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop pictures or a folder on the main window to resize them; the originals stay where they are. One picture is done as with Resize Image...: Velmora asks for the name of the new file. One folder is done as with Resize Directory...: Velmora asks for the destination directory. Several pictures make one job, in the order they came, into a destination directory you choose, which must not hold any of them; results that would share a name are numbered as above, and Re-Do does the same pictures again. A name that is not a picture, or a folder dropped together with anything else, is refused with a message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THE COMMAND LINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and folders named when Velmora starts are opened as if they were dropped on the window: velmora holiday.jpg, velmora ~/Scans, or velmora beach.jpg dunes.png sea.gif. velmora --help, velmora --help-all and velmora --version answer without opening the window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command velmora-fit does the same work without a window, for scripts and for many pictures at once, for example: velmora-fit -s 5x7 holiday.jpg -o holiday-5x7.jpg. It takes what laboratories ask for as the window does: --quality N codes the JPEG at quality N (1 to 100, 100 by default), --max-size SIZE keeps every file below a size such as 20M by taking the highest quality whose file fits, --frame WIDTH adds a margin such as 3mm on all four sides, --srgb converts the colours to sRGB, and --min-dpi N moves the low-resolution warning to N dpi. velmora-fit --help lists all of its options, and man velmora-fit describes them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHAT THE LABORATORY ASKS FOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size &gt; Convert to sRGB turns the colours of every picture into sRGB, the colour space most laboratories print from, and marks the file so; a picture without a colour profile is left as it is. Size &gt; Quality and File Size... sets the JPEG quality (100 at first), a limit on each file&apos;s size (the highest quality whose file fits is taken; a picture that does not fit even at quality 50 fails and says so), and the print resolution below which a row warns. The Frame field under the preview adds a margin of that width on all four sides of the print, in the border&apos;s colour, so that a lab&apos;s trimming cuts no part of the picture; it is measured in the unit chosen in the custom size dialog. All of these are kept between runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THIS HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &gt; Show Help (F1) opens this window, or brings it to the front; Escape closes it. You may select and copy the text; changes you make to it are not kept. While this window is in front, the commands of the main window are not available: click the main window to use them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions, wishes and error reports are welcome on the project&apos;s issue tracker. Please include the version and the steps that reproduce the problem.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VERSION HISTORY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2): the first release. Standard and custom print sizes, fixed or automatic border colour, single pictures, whole directories and the clipboard, Re-Do, and settings that are kept between runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TERMS OF USE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora is provided as it is, without any warranty. You use it at your own risk; keep a copy of the pictures you care about. Amazon is a trademark of Amazon.com, Inc. or its affiliates; Velmora is not made or endorsed by it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JobSummary</name>
    <message>
        <source>Cancelled: %1, %2, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not started</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainMenuBar</name>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove All Photo Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality and File Size...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Resize Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize &amp;Directory...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include &amp;Sub-folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-D&amp;o</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Velmora...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Resized Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Image From Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ask About Prints After Each Job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom %1...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputOptionsDialog</name>
    <message>
        <source>Quality and File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit each file to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warn below:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG quality, 1 to 100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest file in megabytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Least print density in dots per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 to 100; with a limit, the highest tried</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dpi at the print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The JPEG quality must be a whole number from 1 to 100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size limit must be a number of megabytes larger than 0, such as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The least print density must be a whole number of dots per inch from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintService</name>
    <message>
        <source>Your image(s) have been resized. Do you want to go to Amazon Prints?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll be taken to Amazon Prints via your web browser so you can upload your resized images.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing the pictures already started…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeSession</name>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name typed gets the ending &quot;.jpg&quot;, and a file of that name is already there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the width of the frame in %2, such as %1; 0 leaves the frame out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame needs a width of 0 or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frame leaves no room for the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A frame of %1 on each side takes up all of the print&apos;s short side of %2. Choose a frame narrower than %3, or a larger print size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard picture could not be saved for resizing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same file as the original &quot;%2&quot;. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be written to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file or folder at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora resizes %1 pictures, and folders of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a picture Velmora can open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an image file to resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save resized image as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select directory with source images to resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select destination directory for resized images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder is the source folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resized picture would replace the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture chosen to save is the picture being resized. Choose another name, so that the original is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder holds pictures being resized.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A resized picture would replace an original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another destination folder, so that the original is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora may not make files there. Choose another destination folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora resizes one folder at a time, or pictures alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder by itself, or the pictures without any folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The resized pictures would be written among the originals, and pictures whose names end in &quot;.jpg&quot; would be replaced. Choose another destination folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultsList</name>
    <message>
        <source>Original Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>A folder, &quot;%1&quot;, is in the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file, where a folder is needed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not allow changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on a disk that is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk that holds &quot;%1&quot; is full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a symbolic link that leads round in a circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a file nor a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system names no folder for the settings of programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora keeps its settings in &quot;%1&quot;. %2 Changes made to the settings in this session will not be there next time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateOffer</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of this program, %1, is now available. Would you like your web browser to open the download page so you can get a copy?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Both sizes must be larger than zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this link to go to Amazon to upload your resized images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Border Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Border Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-Do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the resized picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link to Amazon Prints</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resized pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame in inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame in centimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select border color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
