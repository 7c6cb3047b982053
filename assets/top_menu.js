    var NoOffFirstLineMenus=1;          // Number of first level items
    var LowBgColor='#000000';
    var LowSubBgColor='#000000';
    var HighBgColor='#99ccff';
    var HighSubBgColor='#000080';
    var FontLowColor='#99ccff';
    var FontSubLowColor='#ff8080';
    var FontHighColor='#000000';
    var FontSubHighColor='#ffffff';
    var BorderColor='#0000ff';
    var BorderSubColor='#0000ff';
    var BorderWidth=1;
    var BorderBtwnElmnts=1;
    var FontFamily="arial, helvetica, sans-serif"
    var FontSize=9;
    var FontBold=0;
    var FontItalic=0;
    var MenuTextCentered='center';
    var MenuCentered='center';
    var MenuVerticalCentered='top';
    var DissapearDelay=1000;

function BeforeStart(){return}
function AfterBuild(){return}
function BeforeFirstOpen(){return}
function AfterCloseAll(){return}
Menu1=new Array("Our Pool Pages","index.htm","",1,20,110);
    Menu1_1=new Array("Home Page","index.htm","",0,20,150);

