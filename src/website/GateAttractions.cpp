/*
 * Writes the page behind the password gate that shows a Java animation. It writes a black page
 * with a doubled, shadowed pool title, then one applet chosen by the animation number, then the
 * password form. Each applet is an applet tag followed by fixed param lines, built from small
 * helpers. The shared endings are the over-image params, the memory and priority params, the
 * no-Java text and the closing tag. The roller coaster scrolls rcoaster.txt, which
 * WriteRideTextFile writes separately with the pool title. The mazes name password.txt as their
 * scrolling text.
 */
#include "website/GateAttractions.h"

#include "core/TextHelpers.h"
#include "website/PasswordGate.h"
#include "website/SitePieces.h"

namespace {

// Credit values sent as the "credits" param: the first goes to the tunnel, roller coaster, page
// flips and mosaic applets, the second to both mazes.
const QString kAppletCredits = QStringLiteral("Applet by Anfy Team, http://www.anfyteam.com/");
const QString kMazeCredits = QStringLiteral("Anfy 3D by Anfy Team, http://www.anfyteam.com/");

// The first arg call fills %1 and %2 together, then each int arg fills the lowest marker left. For
// example, "tunnel.jar", "tunnel.class", 250, 180 gives width=250 height=180.
void AppletStart(PageWriter& page, const char* archive, const char* cls, int width, int height)
{
    page.Line(QStringLiteral("<applet archive=\"%1\" code=\"%2\" width=%3 height=%4>")
                  .arg(QLatin1String(archive), QLatin1String(cls))
                  .arg(width)
                  .arg(height));
}

// The name is written bare and the value goes inside quotes as given, with no escaping. Callers
// therefore pass titles through HtmlEscape first.
void Param(PageWriter& page, const QString& name, const QString& value)
{
    page.Line(QStringLiteral("<param name=") + name + QStringLiteral(" value=\"") + value + QStringLiteral("\">"));
}

// A text parameter of the mazes: the name in quotes too.
void QuotedParam(PageWriter& page, const QString& name, const QString& value)
{
    // For example, name textbold with value YES gives <param name="textbold" value="YES">.
    Param(page, QLatin1Char('"') + name + QLatin1Char('"'), value);
}

// Params are written in list order, one line each.
void Params(PageWriter& page, std::initializer_list<std::pair<const char*, const char*>> list)
{
    for (const auto& [n, v] : list)
        Param(page, QLatin1String(n), QLatin1String(v));
}

void QuotedParams(PageWriter& page, std::initializer_list<std::pair<const char*, const char*>> list)
{
    for (const auto& [n, v] : list)
        QuotedParam(page, QLatin1String(n), QLatin1String(v));
}

// Turns the over-image off at offset 0,0. Every applet writes this just before its tail.
void OverImage(PageWriter& page)
{
    Params(page, {{"overimg", "NO"}, {"overimgX", "0"}, {"overimgY", "0"}});
}

// The memory delay, priority and sync params. Every applet writes them last, right before
// AppletEnd.
void TailEnd(PageWriter& page)
{
    Params(page, {{"memdelay", "1000"}, {"priority", "3"}, {"MinSYNC", "10"}});
}

void AppletEnd(PageWriter& page)
{
    // The fallback text sits inside the applet element, so only browsers that do not run the
    // applet show it.
    page.Line(QStringLiteral("Sorry, your browser doesn't support Java."));
    page.Line(QStringLiteral("</applet>"));
}

// The common tail and the applet's end, as the roller coaster, the page
// flips and the mosaic close.
void CommonTailAndEnd(PageWriter& page)
{
    OverImage(page);
    TailEnd(page);
    AppletEnd(page);
}

// A black background behind the page flips and the mosaic.
void BlackBack(PageWriter& page)
{
    Params(page, {{"backr", "0"}, {"backg", "0"}, {"backb", "0"}});
}

// The five pictures, links and status texts of the page flips and the mosaic.
void Slides(PageWriter& page, const QString& title)
{
    // Five numbered slides. Here i = 3 gives image3 with mosaic-03.jpg. The fixed leading "0" fits
    // because i never goes above 5.
    for (int i = 1; i <= 5; ++i)
        Param(page, QStringLiteral("image%1").arg(i), QStringLiteral("mosaic-0%1.jpg").arg(i));
    // All five links are "NO", and every status message is the title the caller passed, already
    // escaped.
    for (int i = 1; i <= 5; ++i)
        Param(page, QStringLiteral("link%1").arg(i), QStringLiteral("NO"));
    for (int i = 1; i <= 5; ++i)
        Param(page, QStringLiteral("statusmsg%1").arg(i), title);
}

}  // namespace

// Writes the style and then closes the head, so the caller must already have opened the document
// and its head. The body's colours are black with silver text and blue links.
void WriteAnimationPageTop(PageWriter& page, const QString& poolTitle)
{
    page.Line(QStringLiteral("<STYLE>"));
    page.Line(QStringLiteral("<!--"));
    page.Line(QStringLiteral("body{ background-color:black; color:silver}"));
    // Red title over a dark red copy, the copy shifted up 38 pixels.
    page.Lines(ShadowTitleStyle(QStringLiteral("red"), QStringLiteral("darkred"), QStringLiteral("-38px")));
    page.Line(QStringLiteral("-->"));
    page.Line(QStringLiteral("</STYLE>"));
    page.Line();
    page.Line(QStringLiteral("</head>"));
    page.Line(QStringLiteral("<body text=\"silver\" bgcolor=\"#000000\" link=\"#0099ff\" vlink=\"#0099ff\" "
                             "alink=\"#FF8000\">"));
    page.Line(QStringLiteral("<center><p></p>"));
    // The title is escaped once and written twice: the heading and headinghl classes give the two
    // layers of the shadowed title.
    const QString title = HtmlEscape(poolTitle);
    page.Line(QStringLiteral("<DIV ALIGN=CENTER CLASS=heading>") + title + QStringLiteral("</DIV>"));
    page.Line(QStringLiteral("<DIV ALIGN=CENTER CLASS=headinghl>") + title + QStringLiteral("</DIV>"));
    page.Line(QStringLiteral("<BR>"));
}

// The inside tunnel uses movement 5 and effect 1, the outside tunnel movement 8 and effect 2.
// Unlike the other applets it writes textscroll NO between the over-image and the tail, so it
// builds its own ending instead of using CommonTailAndEnd.
void WriteTunnelApplet(PageWriter& page, bool outside)
{
    AppletStart(page, "tunnel.jar", "tunnel.class", 250, 180);
    Param(page, QStringLiteral("credits"), kAppletCredits);
    Params(page, {{"statusmsg", "Tunnel applet"},
                  {"res", "1"},
                  {"image", "tunnel.jpg"},
                  {"startx", "100"},
                  {"starty", "100"},
                  {"conex", "215"},
                  {"coney", "150"},
                  {"conez", "1200"},
                  {"movement", outside ? "8" : "5"},
                  {"effect", outside ? "2" : "1"}});
    OverImage(page);
    Params(page, {{"textscroll", "NO"}});
    TailEnd(page);
    AppletEnd(page);
}

// One applet class with two settings lists. The solid maze is interactive. The dominoe maze is not
// interactive and sets up a 10 x 10 sheet with mirror and light balls. After the lists, both share
// the fog, over-image and scrolling-text params.
void WriteMazeApplet(PageWriter& page, bool dominoe)
{
    AppletStart(page, "anfy3d.jar", "anfy3d.class", 320, 200);
    Param(page, QStringLiteral("credits"), kMazeCredits);
    if (!dominoe) {
        Params(page, {{"statusmsg", "Are you a Little Lost?"},
                      {"real_width", "320"},
                      {"real_height", "200"},
                      {"texture0", "texture2.gif"},
                      {"texture1", "fire.gif"},
                      {"phongmap", "light2.gif"},
                      {"interactive", "YES"},
                      {"script", "1"},
                      {"animlight", "YES"},
                      {"main_render", "2"},
                      {"main_texture", "1"},
                      {"child_render", "2"},
                      {"child_texture", "0"},
                      {"back_type", "0"},
                      {"back_render", "0"},
                      {"back_texture", "0"},
                      {"back_r", "0"},
                      {"back_g", "0"},
                      {"back_b", "0"}});
    } else {
        Params(page, {{"real_width", "320"},      {"real_height", "200"},    {"texture0", "light2.gif"},
                      {"texture1", "texture2.gif"}, {"texture2", "light2.gif"}, {"phongmap", "domino.gif"},
                      {"interactive", "NO"},      {"script", "1"},           {"shadow", "0"},
                      {"mirror", "1"},            {"lightballs", "4"},       {"main_type", "1"},
                      {"main_render", "2"},       {"main_texture", "2"},     {"rot_x", "0.05"},
                      {"rot_y", "0.07"},          {"rot_z", "0.04"},         {"sheet_x", "100"},
                      {"sheet_y", "100"},         {"sheet_numx", "10"},      {"sheet_numy", "10"},
                      {"sheet_add", "0.1"},       {"sheet_h", "20"},         {"sheet_period1", "6.28"},
                      {"sheet_period2", "6.28"},  {"sheet_function", "2"},   {"animlight", "YES"},
                      {"child_type", "2"},        {"child_render", "1"},     {"child_texture", "2"},
                      {"back_type", "0"},         {"back_render", "7"},      {"back_texture", "2"},
                      {"back_r", "50"},           {"back_g", "30"},          {"back_b", "0"}});
    }
    // Motion blur is on only for the solid maze.
    Params(page, {{"fog", "0"}, {"fog_near", "0"}, {"fog_far", "0"}, {"blur_motion", dominoe ? "0" : "1"}});
    OverImage(page);
    // Text params go out with quoted names. The dominoe maze draws plain grey text (192,192,192);
    // the solid maze draws bold text in 250,230,120.
    QuotedParams(page, {{"textscroll", "password.txt"},
                        {"texttype", "horizontal"},
                        {"textvspace", "0"},
                        {"textminfont", "8"},
                        {"textmaxfont", "172"},
                        {"textoffset", "190"},
                        {"textspeed", "2"},
                        {"textfont", "Helvetica"},
                        {"textbold", dominoe ? "NO" : "YES"},
                        {"textitalic", "NO"},
                        {"textsize", "14"},
                        {"textshadow", "NO"},
                        {"TextSColR", "20"},
                        {"TextSColG", "20"},
                        {"TextSColB", "50"},
                        {"TextColR", dominoe ? "192" : "250"},
                        {"TextColG", dominoe ? "192" : "230"},
                        {"TextColB", dominoe ? "192" : "120"},
                        {"TextJumpAmp", "0"},
                        {"TextJumpSpd", "0"},
                        {"TextSineAmp", "6"},
                        {"TextSineSpd", "2"},
                        {"TextSineAngle", "3"}});
    // The dominoe maze's status message comes after its text params, while the solid maze writes
    // it at the start of its list.
    if (dominoe)
        Params(page, {{"statusmsg", "Are you a Little Lost?"}});
    TailEnd(page);
    AppletEnd(page);
}

// Scrolls rcoaster.txt, so that file must be written into the web folder as well, for example by
// WriteRideTextFile.
void WriteRollerCoasterApplet(PageWriter& page)
{
    AppletStart(page, "solidscr.jar", "solidscr.class", 460, 80);
    Param(page, QStringLiteral("credits"), kAppletCredits);
    Params(page, {{"statusmsg", "Solid Scroller"},
                  {"textscroll", "rcoaster.txt"},
                  {"texttype", "waving"},
                  {"speed", "3"},
                  {"wavemode", "vertical"},
                  {"wavetype", "smooth"},
                  {"wavespeed", "0"},
                  {"reversefx", "no"},
                  {"TextJumpAmp", "0"},
                  {"TextJumpSpd", "0"},
                  {"textoffset", "0"},
                  {"textvspace", "10"},
                  {"mirrormode", "disabled"},
                  {"mirrorheight", "20"},
                  {"fontindex", "bar2font.aft"},
                  {"bgcolor", "000000"}});
    CommonTailAndEnd(page);
}

void WritePageFlipsApplet(PageWriter& page, const QString& poolTitle)
{
    // Escaped once here and used both as this applet's status message and as each slide's status
    // text.
    const QString title = HtmlEscape(poolTitle);
    AppletStart(page, "bookflip.jar", "bookflip.class", 230, 251);
    Param(page, QStringLiteral("credits"), kAppletCredits);
    Param(page, QStringLiteral("statusmsg"), title);
    Params(page, {{"res", "1"}});
    Slides(page, title);
    Params(page, {{"flip1", "5"},
                  {"flip2", "2"},
                  {"flip3", "7"},
                  {"flip4", "5"},
                  {"flip5", "0"},
                  {"speed", "4"},
                  {"pause", "1000"},
                  {"extrah", "80"},
                  {"flipcurve", "2"},
                  {"shading", "0"}});
    BlackBack(page);
    CommonTailAndEnd(page);
}

void WriteMosaicApplet(PageWriter& page, const QString& poolTitle)
{
    // Uses the same five slides and black background as the page flips, with its own tile grid of
    // 8 x 10 in 24 steps and a 2500 pause.
    AppletStart(page, "mosaic.jar", "mosaic.class", 246, 187);
    Param(page, QStringLiteral("credits"), kAppletCredits);
    Params(page, {{"res", "1"}});
    Slides(page, HtmlEscape(poolTitle));
    Params(page, {{"pause", "2500"},
                  {"tileswidth", "8"},
                  {"tilesheight", "10"},
                  {"tilesteps", "24"},
                  {"backimage", "NO"}});
    BlackBack(page);
    CommonTailAndEnd(page);
}

// Maps the gate's animation number to one applet; the two tunnels and the two mazes share a writer
// with a switch. Any other number writes no applet, and the page keeps only its top and the form.
void WriteGateApplet(PageWriter& page, int animation, const QString& poolTitle)
{
    switch (animation) {
    case kTunnelInside: WriteTunnelApplet(page, false); break;
    case kTunnelOutside: WriteTunnelApplet(page, true); break;
    case kSolidMaze: WriteMazeApplet(page, false); break;
    case kDominoeMaze: WriteMazeApplet(page, true); break;
    case kRollerCoaster: WriteRollerCoasterApplet(page); break;
    case kPageFlips: WritePageFlipsApplet(page, poolTitle); break;
    case kMosaic: WriteMosaicApplet(page, poolTitle); break;
    default: break;
    }
}

// Three scrolling lines for the roller coaster. The pool title goes in as given with no HTML
// escaping, since this is plain text.
QStringList RideTextLines(const QString& poolTitle)
{
    return {QStringLiteral("[] WELCOME TO ") + poolTitle,
            QStringLiteral("[]The WILDEST MOST EXCITING  POOL IN THE WORLD"), QStringLiteral("[]ENJOY THE RIDE!!")};
}

StoreResult WriteRideTextFile(const QString& webFolder, const QString& poolTitle)
{
    PageWriter text;
    text.Lines(RideTextLines(poolTitle));
    // The file name is appended straight to webFolder, so the folder must already end with a
    // separator.
    return text.Save(webFolder + QStringLiteral("rcoaster.txt"));
}

// Writes the top, the applet and then the password form, in that order.
void WriteGateAnimationPage(PageWriter& page, int animation, const QString& poolTitle, const QString& contact)
{
    WriteAnimationPageTop(page, poolTitle);
    WriteGateApplet(page, animation, poolTitle);
    WritePasswordForm(page, contact, true);
}
