// The words of the localised pictures, per language folder, and their drawings in the board's
// style: warm glowing plates with bold ink outlines and one soft highlight at the upper left.
// Folders: every language has the menu pictures and the time-up sign; the game title exists in
// English, Spanish, Russian, Japanese and Chinese (the others show English's); the insulators'
// speech exists in every language but French (which shows English's).
#include "tools/textart/Pictures.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "tools/textart/TextBlock.h"

namespace textart {

namespace {

using Lines = std::vector<std::string>;

// The words of one picture in one language. The folder is written here with capitals and lowered
// when the path is built; each entry of lines is one row of text.
struct Wording {
  const char* folder;
  Lines lines;
};

// The view box equals the pixel size, so coordinates in the body are picture pixels. The fixed
// text is under 80 characters, which leaves ample room in the buffer for four ints.
std::string Svg(int w, int h, const std::string& body) {
  char head[160];
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n", w, h,
                w, h);
  return head + body + "</svg>\n";
}

// Runs straight down. The percentages refer to the box of the shape being filled, so one gradient
// suits shapes of different sizes. Shapes refer to it by id, so an id may occur only once per
// picture.
std::string Gradient(const char* id, const char* top, const char* bottom) {
  return std::string("<linearGradient id=\"") + id +
         "\" x1=\"0%\" y1=\"0%\" x2=\"0%\" y2=\"100%\"><stop offset=\"0\" stop-color=\"" + top +
         "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// Both stops have the same colour and only the opacity falls to 0, so the glow fades out without
// changing tint. On an ellipse it stretches with the shape. The buffer cuts off longer text, so
// keep id and colour short.
std::string Glow(const char* id, const char* colour, double opacity) {
  char buffer[320];
  std::snprintf(buffer, sizeof buffer,
                "<radialGradient id=\"%s\" cx=\"50%%\" cy=\"50%%\" r=\"50%%\"><stop offset=\"0\" stop-color=\"%s\" "
                "stop-opacity=\"%.2f\"/><stop offset=\"1\" stop-color=\"%s\" stop-opacity=\"0\"/></radialGradient>",
                id, colour, opacity, colour);
  return buffer;
}

// The drawings below spell this colour out inside their SVG text, so a change here alone recolours
// just the outlines of the stars.
const char* kInk = "#23102E";

/// Small five-pointed star centred at (cx, cy).
std::string Star(double cx, double cy, double r, const char* fill) {
  std::string points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between the full radius and 0.45 of it. The first
    // angle is -90 degrees, which points up because y grows downwards. For a star at (150, 125)
    // with r = 30 the corners begin 150.0,95.0 and 157.9,114.1.
    double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.45 : r;
    char p[40];
    std::snprintf(p, sizeof p, "%s%.1f,%.1f", i ? " " : "", cx + rr * std::cos(a), cy + rr * std::sin(a));
    points += p;
  }
  return "<polygon points=\"" + points + "\" fill=\"" + fill + "\" stroke=\"" + kInk +
         "\" stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
}

// SVG paints in document order, so the code runs from back to front: halo, ribbon tails, band,
// highlight, stars, letters. The other drawings follow the same rule, and moving a statement
// changes what covers what.
std::string AchievementsHeading(const OutlineFont& font, const Lines& words) {
  std::string s = "<defs>" + Gradient("band", "#FFC24A", "#F0701E") + Gradient("ink", "#FFFFFF", "#FFE39A") +
                  Glow("halo", "#FFD23A", 0.35) + "</defs>\n";
  s += "<ellipse cx=\"500\" cy=\"130\" rx=\"500\" ry=\"130\" fill=\"url(#halo)\"/>\n";
  // The tails reach in to x = 130 and 870, while the band covers everything from 90 to 910. Their
  // straight inner edges are thus hidden and the tails seem to come from behind.
  s += "<polygon points=\"130,80 18,80 62,135 18,190 130,190\" fill=\"#C8501A\" stroke=\"#23102E\" stroke-width=\"8\" "
       "stroke-linejoin=\"round\"/>\n";
  s += "<polygon points=\"870,80 982,80 938,135 982,190 870,190\" fill=\"#C8501A\" stroke=\"#23102E\" "
       "stroke-width=\"8\" stroke-linejoin=\"round\"/>\n";
  s += "<rect x=\"90\" y=\"42\" width=\"820\" height=\"166\" rx=\"42\" fill=\"url(#band)\" stroke=\"#23102E\" "
       "stroke-width=\"8\"/>\n";
  s += "<ellipse cx=\"230\" cy=\"72\" rx=\"110\" ry=\"14\" fill=\"#FFFFFF\" opacity=\"0.45\"/>\n";
  s += Star(150, 125, 30, "#FFF36B") + Star(850, 125, 30, "#FFF36B");
  // The text box spans x = 195 to 805, which keeps long words clear of the stars, whose tips lie
  // within 120 to 180 and 820 to 880.
  s += Letters(font, words, {195, 58, 610, 134}, {.fill = "url(#ink)"});
  return Svg(1000, 260, s);
}

std::string Loading(const OutlineFont& font, const Lines& words) {
  std::string s = "<defs>" + Gradient("plate", "#3E2F86", "#1F1656") + Gradient("ink", "#FFF6B8", "#FFC02E") +
                  Glow("halo", "#FFD23A", 0.30) + "</defs>\n";
  s += "<ellipse cx=\"400\" cy=\"110\" rx=\"400\" ry=\"110\" fill=\"url(#halo)\"/>\n";
  // The corner radius of 80 is half the height, which makes the ends full half circles.
  s += "<rect x=\"24\" y=\"30\" width=\"752\" height=\"160\" rx=\"80\" fill=\"url(#plate)\" stroke=\"#23102E\" "
       "stroke-width=\"16\"/>\n";
  // The same outline again with a thinner stroke: 6 px of gold centred on 16 px of ink leaves 5 px
  // of ink showing on either side. Both rectangles must keep the same geometry.
  s += "<rect x=\"24\" y=\"30\" width=\"752\" height=\"160\" rx=\"80\" fill=\"none\" stroke=\"#FFD23A\" "
       "stroke-width=\"6\"/>\n";
  s += "<ellipse cx=\"150\" cy=\"58\" rx=\"80\" ry=\"10\" fill=\"#FFFFFF\" opacity=\"0.25\"/>\n";
  s += "<polygon points=\"118,52 74,118 104,118 88,170 142,96 110,96 130,52\" fill=\"#FFE066\" stroke=\"#23102E\" "
       "stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
  // The box starts at x = 170, to the right of the lightning bolt, which ends at 142.
  s += Letters(font, words, {170, 52, 570, 116}, {.fill = "url(#ink)"});
  return Svg(800, 220, s);
}

std::string PlacardTutorial(const OutlineFont& font, const Lines& words) {
  std::string s = "<defs>" + Gradient("plate", "#66B8FF", "#1E5AD6") + Gradient("ink", "#FFFFFF", "#D6EEFF") +
                  Glow("halo", "#3BA4FF", 0.35) + "</defs>\n";
  s += "<ellipse cx=\"350\" cy=\"290\" rx=\"350\" ry=\"170\" fill=\"url(#halo)\"/>\n";
  // The cord ends at y = 150 but the plate begins at 132 and is painted later, so the plate hides
  // the cord's ends.
  s += "<path d=\"M130,150 L350,36 L570,150\" fill=\"none\" stroke=\"#23102E\" stroke-width=\"8\" "
       "stroke-linejoin=\"round\"/>\n";
  s += "<circle cx=\"350\" cy=\"36\" r=\"16\" fill=\"#FFD23A\" stroke=\"#23102E\" stroke-width=\"6\"/>\n";
  s += "<rect x=\"40\" y=\"132\" width=\"620\" height=\"296\" rx=\"48\" fill=\"url(#plate)\" stroke=\"#23102E\" "
       "stroke-width=\"8\"/>\n";
  // The inner frame is inset by 24 px on every side: 620 - 48 = 572 wide and 296 - 48 = 248 high.
  // Resize it together with the plate.
  s += "<rect x=\"64\" y=\"156\" width=\"572\" height=\"248\" rx=\"34\" fill=\"none\" stroke=\"#CFEAFF\" "
       "stroke-width=\"4\" opacity=\"0.6\"/>\n";
  s += "<ellipse cx=\"170\" cy=\"168\" rx=\"90\" ry=\"12\" fill=\"#FFFFFF\" opacity=\"0.5\"/>\n";
  // These dots sit exactly on the hidden cord ends, (130, 150) and (570, 150), and come after the
  // plate so that they look like its holes.
  s += "<circle cx=\"130\" cy=\"150\" r=\"10\" fill=\"#23102E\"/><circle cx=\"570\" cy=\"150\" r=\"10\" "
       "fill=\"#23102E\"/>\n";
  s += Letters(font, words, {92, 190, 516, 180}, {.fill = "url(#ink)"});
  return Svg(700, 460, s);
}

std::string WheelOSpin(const OutlineFont& font, const Lines& words) {
  std::string s = "<defs>" + Gradient("plate", "#FF8A9C", "#D8234C") + Gradient("ink", "#FFF8CC", "#FFC02E") +
                  Glow("halo", "#FF4563", 0.35) + Glow("bulb", "#FFE78A", 0.9) + "</defs>\n";
  s += "<ellipse cx=\"500\" cy=\"150\" rx=\"500\" ry=\"150\" fill=\"url(#halo)\"/>\n";
  s += "<rect x=\"30\" y=\"40\" width=\"940\" height=\"220\" rx=\"110\" fill=\"url(#plate)\" stroke=\"#23102E\" "
       "stroke-width=\"8\"/>\n";
  s += "<ellipse cx=\"220\" cy=\"74\" rx=\"120\" ry=\"14\" fill=\"#FFFFFF\" opacity=\"0.45\"/>\n";
  // The marquee: light bulbs along the straight edges and round the ends.
  auto bulb = [&](double x, double y) {
    // Each bulb is a soft glow of radius 17 with a small outlined core on top. It is appended to s
    // at once, so the calls have to come before the letters.
    char b[200];
    std::snprintf(
        b, sizeof b,
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"17\" fill=\"url(#bulb)\"/><circle cx=\"%.1f\" cy=\"%.1f\" r=\"8\" "
        "fill=\"#FFF3B0\" stroke=\"#23102E\" stroke-width=\"3\"/>\n",
        x, y, x, y);
    s += b;
  };
  // Eleven bulbs per edge, since 160 + 10 * 68 = 840. The rows at y = 62 and 238 lie 88 px from
  // the middle line, the same distance as the radius of the arcs below, so rows and arcs join
  // smoothly.
  for (int x = 160; x <= 840; x += 68) {
    bulb(x, 62);
    bulb(x, 238);
  }
  // The angles are 135, 180 and 225 degrees around the centres of the plate's round ends, x = 140
  // and 860. On the left this gives about (77.8, 87.8), (52, 150) and (77.8, 212.2), and the right
  // side mirrors it. Angles of 90 and 270 are left out because those bulbs would overlap the ends
  // of the rows.
  for (int i = 1; i < 4; ++i) {
    double a = M_PI / 2 + i * M_PI / 4;
    bulb(140 + 88 * std::cos(a), 150 - 88 * std::sin(a));
    bulb(860 - 88 * std::cos(a), 150 - 88 * std::sin(a));
  }
  // The box from y = 92 to 208 fits between the two rows of bulbs, whose glows end at 79 and begin
  // again at 221.
  s += Letters(font, words, {120, 92, 760, 116}, {.fill = "url(#ink)"});
  return Svg(1000, 300, s);
}

std::string TimeUp(const OutlineFont& font, const Lines& words) {
  std::string s = "<defs>" + Gradient("plate", "#FF6F82", "#D8234C") + Gradient("ink", "#FFF8CC", "#FFD23A") +
                  Glow("halo", "#FF4563", 0.35) + "</defs>\n";
  s += "<ellipse cx=\"450\" cy=\"160\" rx=\"450\" ry=\"160\" fill=\"url(#halo)\"/>\n";
  // Only the plate and its highlight are tilted, 3 degrees anticlockwise around the picture's
  // centre. The halo, the clock and the letters are outside the group.
  s += "<g transform=\"rotate(-3 450 160)\">\n";
  s += "<rect x=\"60\" y=\"52\" width=\"800\" height=\"216\" rx=\"60\" fill=\"url(#plate)\" stroke=\"#23102E\" "
       "stroke-width=\"8\"/>\n";
  s += "<ellipse cx=\"300\" cy=\"82\" rx=\"130\" ry=\"14\" fill=\"#FFFFFF\" opacity=\"0.45\"/>\n";
  s += "</g>\n";
  // The clock lies over the left end of the plate and reaches to about x = 199 with its outline,
  // so the text box below starts at 216.
  s += "<circle cx=\"110\" cy=\"170\" r=\"84\" fill=\"#FFF1C9\" stroke=\"#23102E\" stroke-width=\"10\"/>\n";
  s += "<circle cx=\"110\" cy=\"170\" r=\"64\" fill=\"none\" stroke=\"#FFD23A\" stroke-width=\"6\"/>\n";
  // One hand points straight up and the other to the lower right, so the clock shows about four.
  // The hub drawn next covers the joint.
  s += "<path d=\"M110,170 L110,122 M110,170 L146,190\" stroke=\"#23102E\" stroke-width=\"12\" "
       "stroke-linecap=\"round\"/>\n";
  s += "<circle cx=\"110\" cy=\"170\" r=\"10\" fill=\"#D8234C\" stroke=\"#23102E\" stroke-width=\"4\"/>\n";
  s += "<rect x=\"96\" y=\"68\" width=\"28\" height=\"22\" rx=\"6\" fill=\"#FFD23A\" stroke=\"#23102E\" "
       "stroke-width=\"6\"/>\n";
  // Wordings of one and two rows share this box; the Spanish one has two.
  s += Letters(font, words, {216, 80, 620, 160}, {.fill = "url(#ink)"});
  return Svg(900, 320, s);
}

/// The title: big golden letters over a glow, the two charges below tied by their string; the
/// titles in other scripts carry the Latin name small beneath.
std::string Logo(const OutlineFont& font, const Lines& words, bool latinBelow) {
  std::string s = "<defs>" + Gradient("ink", "#FFF6B8", "#FFA814") + Gradient("sub", "#FFFFFF", "#BFE2FF") +
                  Glow("halo", "#FFD23A", 0.40) + Glow("red", "#FF4563", 0.8) + Glow("blue", "#3BA4FF", 0.8) +
                  "</defs>\n";
  s += "<ellipse cx=\"500\" cy=\"220\" rx=\"500\" ry=\"230\" fill=\"url(#halo)\"/>\n";
  // The red curve runs the whole way between the charges. Its midpoint is (500, 462), which is
  // where the blue one starts.
  s += "<path d=\"M150,462 C330,520 670,404 850,462\" fill=\"none\" stroke=\"#FF5168\" stroke-width=\"12\" "
       "stroke-linecap=\"round\"/>\n";
  // Painted over the right half of the red curve along nearly the same arc, so the string changes
  // colour in the middle. Move the end points of both curves and the charges together.
  s += "<path d=\"M500,462 C640,430 760,440 850,462\" fill=\"none\" stroke=\"#3E97FF\" stroke-width=\"12\" "
       "stroke-linecap=\"round\"/>\n";
  s += "<circle cx=\"150\" cy=\"462\" r=\"56\" fill=\"url(#red)\"/><circle cx=\"850\" cy=\"462\" r=\"56\" "
       "fill=\"url(#blue)\"/>\n";
  s += "<circle cx=\"150\" cy=\"462\" r=\"34\" fill=\"#FF5168\" stroke=\"#23102E\" stroke-width=\"7\"/>\n";
  s += "<circle cx=\"850\" cy=\"462\" r=\"34\" fill=\"#3E97FF\" stroke=\"#23102E\" stroke-width=\"7\"/>\n";
  // The white strokes make a plus on the red charge; the single one below makes a minus on the
  // blue.
  s += "<path d=\"M136,462 L164,462 M150,448 L150,476\" stroke=\"#FFFFFF\" stroke-width=\"7\" "
       "stroke-linecap=\"round\"/>\n";
  s += "<path d=\"M836,462 L864,462\" stroke=\"#FFFFFF\" stroke-width=\"7\" stroke-linecap=\"round\"/>\n";
  // With the Latin name beneath, the title's box ends at 20 + 330 = 350, exactly where the small
  // line's box begins. Without it the title may reach down to 420, still above the charges' discs.
  s += Letters(font, words, {60, 20, 880, latinBelow ? 330.0 : 400.0},
               {.fill = "url(#ink)", .outlineEm = 0.09, .lineGap = 1.05});
  if (latinBelow)
    s +=
        Letters(font, {"LUMEN KNOT!"}, {300, 350, 400, 70}, {.fill = "url(#sub)", .outlineEm = 0.12, .tracking = 0.12});
  return Svg(1000, 520, s);
}

// Path data only, so each caller sets its own fill. The body spans x = 26 to 230 and the tail
// points to the lower left at (40, 234).
const char* kBubble =
    "M128,22 C186,22 230,60 230,112 C230,164 186,200 128,200 C116,200 104,198 94,195 L40,234 L58,180 C38,162 26,138 "
    "26,112 C26,60 70,22 128,22 Z";
// Unlike the bubble this is a complete element. It is added after the bubble, which would
// otherwise cover it.
const char* kHighlight =
    "<ellipse cx=\"86\" cy=\"58\" rx=\"26\" ry=\"12\" fill=\"#FFFFFF\" opacity=\"0.6\" transform=\"rotate(-24 86 "
    "58)\"/>\n";

std::string Huh(const OutlineFont& font, const Lines& words) {
  std::string s = std::string("<path d=\"") + kBubble +
                  "\" fill=\"#F4F1FF\" stroke=\"#23102E\" stroke-width=\"8\" stroke-linejoin=\"round\"/>\n";
  s += kHighlight;
  // The box is centred on x = 42 + 86 = 128, the middle of the bubble, and ends at y = 162, well
  // above the tail.
  s += Letters(font, words, {42, 50, 172, 112}, {.fill = "#6A4BE0", .outlineEm = 0.06, .shadowEm = 0.04});
  return Svg(256, 256, s);
}

std::string Grr(const OutlineFont& font, const Lines& words) {
  // Written out by hand because Glow fades a single colour to nothing, while this burst needs
  // three opaque colours.
  std::string s =
      "<defs><radialGradient id=\"g\" cx=\"50.0%\" cy=\"45.0%\" r=\"60.0%\"><stop offset=\"0\" stop-color=\"#FFE070\"/>"
      "<stop offset=\"0.55\" stop-color=\"#FF7A2E\"/><stop offset=\"1\" "
      "stop-color=\"#E0283C\"/></radialGradient></defs>\n";
  // Twelve spikes around (128, 118), with a corner every 15 degrees. The tips lie on an ellipse of
  // radii 112 and 103 and the notches at three quarters of that, so the first tip is at y = 118 -
  // 103 = 15.
  s += "<polygon points=\"128.0,15.0 149.7,43.4 184.0,28.8 187.4,63.4 225.0,66.5 209.1,98.0 240.0,118.0 209.1,138.0 "
       "225.0,169.5 187.4,172.6 184.0,207.2 149.7,192.6 128.0,221.0 106.3,192.6 72.0,207.2 68.6,172.6 31.0,169.5 "
       "46.9,138.0 16.0,118.0 46.9,98.0 31.0,66.5 68.6,63.4 72.0,28.8 106.3,43.4\" fill=\"url(#g)\" stroke=\"#23102E\" "
       "stroke-width=\"8\" stroke-linejoin=\"round\"/>\n";
  s += Letters(font, words, {38, 70, 180, 90}, {.fill = "#FFF36B", .outlineEm = 0.09, .shadowEm = 0.05});
  // The bolt comes after the letters because its top, from y = 150, reaches into their box, which
  // ends at 160.
  s += "<path d=\"M186,150 L168,184 L184,184 L170,220 L206,176 L190,176 L204,150 Z\" fill=\"#FFF36B\" "
       "stroke=\"#23102E\" "
       "stroke-width=\"6\" stroke-linejoin=\"round\"/>\n";
  return Svg(256, 256, s);
}

std::string Haha(const OutlineFont& font, const Lines& words) {
  std::string s = std::string("<path d=\"") + kBubble +
                  "\" fill=\"#FFE36B\" stroke=\"#23102E\" stroke-width=\"8\" stroke-linejoin=\"round\"/>\n";
  s += kHighlight;
  // This box is 12 px lower in height than the one in Huh and ends at y = 150, where the tears
  // begin.
  s += Letters(font, words, {42, 50, 172, 100}, {.fill = "#FFFFFF", .outlineEm = 0.09, .shadowEm = 0.05});
  s += "<path d=\"M46,150 C34,170 38,184 48,184 C58,184 60,170 46,150 Z\" fill=\"#7FD4FF\" stroke=\"#1E5AD6\" "
       "stroke-width=\"4\"/>\n";
  // The same drop as the left one, shifted by 164 px rather than mirrored.
  s += "<path d=\"M210,150 C198,170 202,184 212,184 C222,184 224,170 210,150 Z\" fill=\"#7FD4FF\" stroke=\"#1E5AD6\" "
       "stroke-width=\"4\"/>\n";
  return Svg(256, 256, s);
}

// tolower is undefined for negative values, which a plain char can hold, hence the cast to
// unsigned char.
std::string Lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Draws each picture family in each of its languages and returns the results in table order.
// Nothing is written to disk here.
std::vector<Picture> AllPictures(const OutlineFont& font) {
  using Draw = std::function<std::string(const OutlineFont&, const Lines&)>;
  // One picture in several languages. The name is the path below the language folder, without the
  // extension, and draw receives the rows of one wording at a time.
  struct Family {
    const char* name;
    Draw draw;
    std::vector<Wording> wordings;
  };
  // A language absent from a family gets no picture from this table. The logo has two entries
  // because its layout depends on the script; the lambdas fix that flag so that Logo fits Draw.
  // Their languages must not overlap, or two pictures would share one path.
  const std::vector<Family> families = {
      {"Menu/achievementsHeading",
       AchievementsHeading,
       {{"English", {"ACHIEVEMENTS"}},
        {"German", {"ERFOLGE"}},
        {"French", {"SUCCÈS"}},
        {"Spanish", {"LOGROS"}},
        {"Russian", {"ДОСТИЖЕНИЯ"}},
        {"Japanese", {"実績"}},
        {"Chinese_Simplified", {"成就"}}}},
      {"Menu/loading",
       Loading,
       {{"English", {"LOADING..."}},
        {"German", {"WIRD GELADEN..."}},
        {"French", {"CHARGEMENT..."}},
        {"Spanish", {"CARGANDO..."}},
        {"Russian", {"ЗАГРУЗКА..."}},
        {"Japanese", {"ロード中…"}},
        {"Chinese_Simplified", {"加载中…"}}}},
      {"Menu/placardTutorial",
       PlacardTutorial,
       {{"English", {"TUTORIAL"}},
        {"German", {"EINFÜHRUNG"}},
        {"French", {"TUTORIEL"}},
        {"Spanish", {"TUTORIAL"}},
        {"Russian", {"ОБУЧЕНИЕ"}},
        {"Japanese", {"チュートリアル"}},
        {"Chinese_Simplified", {"新手教程"}}}},
      {"Menu/wheelOspin",
       WheelOSpin,
       {{"English", {"WHEEL O' SPIN"}},
        {"German", {"GLÜCKSRAD"}},
        {"French", {"ROUE DE LA CHANCE"}},
        {"Spanish", {"RULETA DE LA SUERTE"}},
        {"Russian", {"КОЛЕСО УДАЧИ"}},
        {"Japanese", {"ラッキールーレット"}},
        {"Chinese_Simplified", {"幸运转盘"}}}},
      {"Game/timeUp",
       TimeUp,
       {{"English", {"TIME UP!"}},
        {"German", {"ZEIT UM!"}},
        {"French", {"TEMPS ÉCOULÉ !"}},
        {"Spanish", {"¡SE ACABÓ", "EL TIEMPO!"}},
        {"Russian", {"ВРЕМЯ ВЫШЛО!"}},
        {"Japanese", {"タイムアップ！"}},
        {"Chinese_Simplified", {"时间到！"}}}},
      {"Game/logo",
       [](const OutlineFont& f, const Lines& l) { return Logo(f, l, false); },
       {{"English", {"LUMEN", "KNOT!"}}, {"Spanish", {"¡LUMEN", "KNOT!"}}}},
      {"Game/logo",
       [](const OutlineFont& f, const Lines& l) { return Logo(f, l, true); },
       {{"Russian", {"ЛЮМЕН", "НОТ!"}}, {"Japanese", {"ルーメン", "ノット！"}}, {"Chinese_Simplified", {"光之结！"}}}},
      {"Game/InsulatorExpression01Fx",
       Huh,
       {{"English", {"HUH?"}},
        {"German", {"HÄ?"}},
        {"Spanish", {"¿EH?"}},
        {"Russian", {"А?"}},
        {"Japanese", {"え？"}},
        {"Chinese_Simplified", {"咦？"}}}},
      {"Game/InsulatorExpression02Fx",
       Grr,
       {{"English", {"GRRR!"}},
        {"German", {"GRRR!"}},
        {"Spanish", {"¡GRRR!"}},
        {"Russian", {"РРРР!"}},
        {"Japanese", {"ムカッ！"}},
        {"Chinese_Simplified", {"哼！"}}}},
      {"Game/InsulatorExpression03Fx",
       Haha,
       {{"English", {"HAHA!"}},
        {"German", {"HAHA!"}},
        {"Spanish", {"¡JAJA!"}},
        {"Russian", {"ХА-ХА!"}},
        {"Japanese", {"アハハ！"}},
        {"Chinese_Simplified", {"哈哈！"}}}},
  };
  std::vector<Picture> pictures;
  // Only the language part is lowered: "Chinese_Simplified" and "Menu/loading" give
  // "chinese_simplified/Menu/loading.svg". The rows of text are passed along with the drawing.
  for (const Family& family : families)
    for (const Wording& w : family.wordings)
      pictures.push_back({Lower(w.folder) + "/" + family.name + ".svg", family.draw(font, w.lines), w.lines});
  return pictures;
}

}  // namespace textart
