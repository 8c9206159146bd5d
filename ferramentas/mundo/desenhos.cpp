/*
 * Renders generated artwork with Qt's QPainter and writes it to disk: crests as a 64-pixel PNG
 * plus an 18-pixel BMP, flags as 60 x 40 PNGs, a placeholder crest as a paletted GIF through
 * giflib, tiling noise textures, a start screen and an icon. A crest is built from forma for the
 * outline, then padrao for the field pattern, then a gloss, a border, an optional star and
 * letters, with the first three clipped to the outline. A flag fills a base design chosen by name,
 * draws each MarcaBandeira over it in list order, then adds a one-pixel frame. Output goes through
 * salva or the GIF writer; both create parent directories and throw ErroDefinicao when writing
 * fails.
 */
#include "desenhos.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <gif_lib.h>
#include <vector>

namespace mundo {

namespace fs = std::filesystem;

namespace {

// Canvas side for crests; the coordinates in forma and padrao are laid out for this 64-pixel
// square.
constexpr int LADO = 64;  // crests are 64 x 64

// Unpacks a 0xRRGGBB value into an opaque QColor, ignoring bits above 24; for example 0xB8B8B8
// gives (184, 184, 184).
QColor qcor(uint32_t rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

QString qcaminho(const fs::path& p) { return QString::fromStdString(p.string()); }

// Missing parent directories are created first so a fresh output tree can be written; a false from
// QImage::save becomes ErroDefinicao. A quality of -1 leaves Qt's default, and only the JPEG
// callers pass one.
void salva(const QImage& img, const fs::path& p, const char* formato, int qualidade = -1) {
    fs::create_directories(p.parent_path());
    if (!img.save(qcaminho(p), formato, qualidade)) throw ErroDefinicao("não foi possível gravar " + p.string());
}

// Returns the crest outline in 64-pixel coordinates; codes 0 to 4 pick their shapes and any other
// value, negative ones included, gives the crowned badge. The two ellipse cases return early
// because addEllipse already closes its own subpath.
QPainterPath forma(int f) {
    QPainterPath c;
    switch (f) {
        case 0:  // classic shield
            c.moveTo(8, 5);
            c.lineTo(56, 5);
            c.lineTo(56, 30);
            // The two cubics meet at (32, 60), mirroring each other about x = 32 to make the
            // bottom point.
            c.cubicTo(56, 46, 44, 54, 32, 60);
            c.cubicTo(20, 54, 8, 46, 8, 30);
            break;
        case 1:  // roundel
            c.addEllipse(4, 4, 56, 56);
            return c;
        case 2:  // pointed heater shield
            c.moveTo(6, 6);
            c.lineTo(58, 6);
            c.lineTo(58, 22);
            c.quadTo(58, 48, 32, 60);
            c.quadTo(6, 48, 6, 22);
            break;
        case 3:  // shield with cut corners
            c.moveTo(13, 4);
            c.lineTo(51, 4);
            c.lineTo(58, 11);
            c.lineTo(58, 36);
            c.quadTo(58, 52, 32, 60);
            c.quadTo(6, 52, 6, 36);
            c.lineTo(6, 11);
            break;
        case 4:  // upright oval
            c.addEllipse(9, 3, 46, 58);
            return c;
        default:  // crowned badge
            c.moveTo(6, 15);
            c.lineTo(17, 6);
            c.lineTo(24, 12);
            c.lineTo(32, 3);
            c.lineTo(40, 12);
            c.lineTo(47, 6);
            c.lineTo(58, 15);
            c.lineTo(58, 38);
            c.quadTo(58, 54, 32, 61);
            c.quadTo(6, 54, 6, 38);
            break;
    }
    // Joins the last point back to the first move, for example from (8, 30) up to (8, 5) in case
    // 0.
    c.closeSubpath();
    return c;
}

// Paints the pattern in the second colour over a field already filled with the first; the caller
// clips to the crest outline, so shapes may run off the shield. Code 0 and any unknown code draw
// nothing.
void padrao(QPainter& p, int k, const QColor& c2) {
    p.setPen(Qt::NoPen);
    p.setBrush(c2);
    switch (k) {
        case 1:  // vertical stripes
            // x takes 8, 24, 40 and 56: four 8-pixel stripes with 8-pixel gaps of the first colour
            // between them.
            for (int x = 8; x < LADO; x += 16) p.drawRect(x, 0, 8, LADO);
            break;
        case 2:  // band across
            p.drawRect(0, 25, LADO, 13);
            break;
        case 3: {  // diagonal sash
            QPolygonF s;
            s << QPointF(0, 10) << QPointF(10, 0) << QPointF(LADO, 54) << QPointF(54, LADO);
            p.drawPolygon(s);
            break;
        }
        case 4:  // halves
            p.drawRect(32, 0, 32, LADO);
            break;
        case 5:  // quarters
            p.drawRect(32, 0, 32, 32);
            p.drawRect(0, 32, 32, 32);
            break;
        case 6: {  // chevron
            QPolygonF s;
            s << QPointF(0, 24) << QPointF(32, 44) << QPointF(LADO, 24) << QPointF(LADO, 36) << QPointF(32, 56)
              << QPointF(0, 36);
            p.drawPolygon(s);
            break;
        }
        case 7:  // hoops
            // y takes 6, 20, 34, 48 and 62: five 7-pixel hoops, the last cut to 2 pixels by the
            // canvas edge.
            for (int y = 6; y < LADO; y += 14) p.drawRect(0, y, LADO, 7);
            break;
        default:  // plain
            break;
    }
}

// Builds a five-pointed star from ten vertices that alternate between the full radius and 0.42 of
// it, starting straight up at -90 degrees and stepping 36 degrees each time.
QPainterPath estrela(QPointF centro, double raio) {
    QPainterPath e;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? raio * 0.42 : raio;
        const double a = -M_PI / 2 + i * M_PI / 5;
        QPointF q(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
        if (i == 0) e.moveTo(q);
        else e.lineTo(q);
    }
    e.closeSubpath();
    return e;
}

// Chooses near-black for colours whose HSL lightness is above 140 and near-white otherwise, for
// outlines and strokes that must stand out from that colour.
QColor contraste(const QColor& c) { return c.lightness() > 140 ? QColor(20, 20, 20) : QColor(250, 250, 250); }

// Letters with a thin outline in the contrasting colour, so they read over any pattern.
void letras(QPainter& p, const QString& texto, const QColor& cor, double cy, double tamanho) {
    QFont f("DejaVu Sans", 10, QFont::Bold);
    f.setPixelSize(static_cast<int>(tamanho));
    QPainterPath t;
    t.addText(0, 0, f, texto);
    const QRectF r = t.boundingRect();
    // Text wider than 44 pixels is squeezed horizontally to 44; narrower text keeps its width,
    // since esc is then 1. A 60-pixel run gives esc = 44 / 60 = 0.733.
    const double larg = std::min(r.width(), 44.0);
    const double esc = larg / r.width();
    QTransform m;
    // QTransform applies the later scale to the points before this translation, so the scaled left
    // edge is r.left() * esc; subtracting it puts that edge at 32 - larg / 2, which centres the
    // text on x = 32. The vertical scale is 1, so the box's middle lands on cy.
    m.translate(32 - larg / 2 - r.left() * esc, cy - (r.top() + r.height() / 2));
    m.scale(esc, 1.0);
    t = m.map(t);
    // The stroke pass comes first; the fill drawn on top hides the inner half of the 2.2-pixel
    // pen, leaving about 1.1 pixels of contrasting outline outside the glyphs.
    p.setPen(QPen(contraste(cor), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(t);
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(t);
}

// Draws one crest into a transparent premultiplied ARGB image. The clip keeps the fill, the
// pattern and the gloss inside the outline; clipping is switched off before the border so the
// 2-pixel stroke is not half cut away.
QImage escudoimagem(const Brasao& b) {
    QImage img(LADO, LADO, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath c = forma(b.forma);
    const QColor c1 = qcor(b.cor1), c2 = qcor(b.cor2), c3 = qcor(b.cor3);
    p.setClipPath(c);
    p.fillRect(img.rect(), c1);
    // For the roundel the first fill is painted over with the outer disc in colour 2, then the
    // clip is replaced by the inner 42-pixel disc and refilled with colour 1, so the pattern shows
    // only inside the ring.
    if (b.forma == 1) {
        // A roundel: ring in the second colour, the pattern inside.
        p.setPen(Qt::NoPen);
        p.setBrush(c2);
        p.drawEllipse(4, 4, 56, 56);
        QPainterPath dentro;
        dentro.addEllipse(11, 11, 42, 42);
        p.setClipPath(dentro);
        p.fillRect(img.rect(), c1);
    }
    padrao(p, b.padrao, c2);
    // A soft light from the top left gives the crest some depth.
    QLinearGradient brilho(0, 0, LADO, LADO);
    brilho.setColorAt(0, QColor(255, 255, 255, 60));
    brilho.setColorAt(0.5, QColor(255, 255, 255, 0));
    brilho.setColorAt(1, QColor(0, 0, 0, 50));
    p.fillRect(img.rect(), brilho);
    p.setClipping(false);
    p.setPen(QPen(c1.darker(230), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);

    const QString ini = QString::fromStdString(b.iniciais);
    // Letter size depends on the count of UTF-16 units: 1 or 2 give 21 pixels, 3 give 17, 4 or
    // more give 13.
    const double tam = ini.size() <= 2 ? 21 : ini.size() == 3 ? 17 : 13;
    // Vertical centre of the letters: 33 for the roundel, 31 otherwise; a star pushes it 5 pixels
    // lower, to 36 or 38.
    double cy = b.forma == 1 ? 33 : 31;
    if (b.estrela) {
        // The star sits at y = 19 only when the shape code is exactly 5, and at y = 14 for every
        // other code.
        const QPainterPath e = estrela(QPointF(32, b.forma == 5 ? 19 : 14), 5.5);
        p.setPen(QPen(contraste(c3), 1.2));
        p.setBrush(c3);
        p.drawPath(e);
        cy += 5;
    }
    // With empty initials only the star and pattern remain; desenhaescudo depends on this for its
    // small version.
    if (!ini.isEmpty()) letras(p, ini, c3, cy, tam);
    p.end();
    return img;
}

// Periodic value noise: a lattice of random values that wraps, so the picture tiles.
struct Ruido {
    // Lattice side; v holds n * n values in row-major order, each made from s.real() as 2x - 1.
    int n;
    std::vector<double> v;
    Ruido(int lado, uint64_t semente) : n(lado), v(static_cast<size_t>(lado * lado)) {
        // The values are drawn from one Sorteio seeded with semente, in the order the vector is
        // walked.
        Sorteio s(semente);
        for (double& x : v) x = s.real() * 2 - 1;
    }
    // Bilinear interpolation between the four lattice values around (x, y); the fractions are
    // eased with 3t² - 2t³, whose slope is zero at each lattice point, so the surface has no
    // visible creases along grid lines. At x = 2.5 the eased fraction is still 0.5.
    double em(double x, double y) const {
        auto suave = [](double t) { return t * t * (3 - 2 * t); };
        int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        double fx = suave(x - x0), fy = suave(y - y0);
        auto at = [&](int i, int j) {
            // The double modulo also wraps negative indices: with n = 8, i = -1 becomes ((-1 % 8)
            // + 8) % 8 = 7. This wrap makes em periodic with period n on both axes.
            i = ((i % n) + n) % n;
            j = ((j % n) + n) % n;
            return v[static_cast<size_t>(j * n + i)];
        };
        double a = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
        double b = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
        return a + (b - a) * fy;
    }
};

// Fills a square RGB image with the base colour shifted by the same amount on all three channels
// per pixel, so only brightness varies. Coordinates are normalised to [0, 1) and the lattices are
// sampled at 8 and 32 times that, equal to their sides, so the image covers exactly one period and
// tiles without seams.
QImage textura(int lado, QColor base, double amplitude, uint64_t semente) {
    QImage img(lado, lado, QImage::Format_RGB32);
    // The fine lattice is seeded with semente + 1 so the two octaves are not the same values at a
    // different scale.
    Ruido grosso(8, semente), fino(32, semente + 1);
    for (int y = 0; y < lado; ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < lado; ++x) {
            const double u = static_cast<double>(x) / lado, w = static_cast<double>(y) / lado;
            // Faint diagonal weave plus two octaves of noise; every term has the picture's period.
            double t = 0.35 * std::sin(2 * M_PI * 8 * (u + w)) * std::sin(2 * M_PI * 8 * (u - w));
            t += 0.8 * grosso.em(u * 8, w * 8) + 0.45 * fino.em(u * 32, w * 32);
            // With lattice values in [-1, 1], |t| is at most 0.35 + 0.8 + 0.45 = 1.6, so an
            // amplitude of 9 shifts a channel by at most about 14 levels.
            const int d = static_cast<int>(std::lround(t * amplitude));
            // Each channel is clamped separately, so a base near 0 or 255 saturates instead of
            // wrapping.
            linha[x] = qRgb(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                            std::clamp(base.blue() + d, 0, 255));
        }
    }
    return img;
}

} // namespace

// Writes the full crest as PNG, then renders it again without initials and scales it to 18 x 18
// onto white, saved as BMP; the white backs the transparent corners because the RGB32 target has
// no alpha. SmoothPixmapTransform filters the downscale rather than picking single source pixels.
void desenhaescudo(const Brasao& b, const fs::path& png, const fs::path& mini) {
    salva(escudoimagem(b), png, "PNG");
    // At 18 pixels letters only blur: the mini crest keeps the shape and the colours.
    Brasao semletras = b;
    semletras.iniciais.clear();
    const QImage img = escudoimagem(semletras);
    QImage m(18, 18, QImage::Format_RGB32);
    m.fill(Qt::white);
    QPainter p(&m);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, 18, 18), img);
    p.end();
    salva(m, mini, "BMP");
}

namespace {

// A small shield: the emblem many flags carry in their middle.
void escudinho(QPainter& p, QPointF c, double l, const QColor& cor) {
    QPainterPath e;
    e.moveTo(c.x() - l / 2, c.y() - l * 0.6);
    e.lineTo(c.x() + l / 2, c.y() - l * 0.6);
    e.lineTo(c.x() + l / 2, c.y() + l * 0.1);
    e.quadTo(c.x() + l / 2, c.y() + l * 0.55, c.x(), c.y() + l * 0.75);
    e.quadTo(c.x() - l / 2, c.y() + l * 0.55, c.x() - l / 2, c.y() + l * 0.1);
    e.closeSubpath();
    p.setPen(QPen(cor.darker(170), 1));
    p.setBrush(cor);
    p.drawPath(e);
    p.setPen(Qt::NoPen);
}

// A crescent opening to the right, and its star.
void lua(QPainter& p, QPointF c, double r, const QColor& cor, const QColor& fundo, bool comestrela = true) {
    p.setBrush(cor);
    p.drawEllipse(c, r, r);
    p.setBrush(fundo);
    p.drawEllipse(QPointF(c.x() + r * 0.3, c.y()), r * 0.8, r * 0.8);
    if (comestrela) {
        p.setBrush(cor);
        p.drawPath(estrela(QPointF(c.x() + r * 1.05, c.y()), r * 0.45));
    }
}

// The Union flag, drawn in the box r.
void uniao(QPainter& p, const QRectF& r) {
    // save and restore limit the clip rectangle to this call; restore also brings back the
    // caller's pen, which is then set to none.
    p.save();
    p.setClipRect(r);
    p.fillRect(r, QColor(15, 30, 100));
    // Widths follow the box height; a 20-pixel-high box gives white diagonals of 4, red diagonals
    // of 1.4, a white cross of 6.8 and a red cross of 4.
    p.setPen(QPen(QColor(250, 250, 250), r.height() * 0.2));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.setPen(QPen(QColor(200, 20, 30), r.height() * 0.07));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    // Both bars of each cross use the height for their width, so they have equal thickness in a
    // box that is not square.
    p.fillRect(QRectF(r.center().x() - r.height() * 0.17, r.top(), r.height() * 0.34, r.height()), QColor(250, 250, 250));
    p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.17, r.width(), r.height() * 0.34), QColor(250, 250, 250));
    p.fillRect(QRectF(r.center().x() - r.height() * 0.1, r.top(), r.height() * 0.2, r.height()), QColor(200, 20, 30));
    p.fillRect(QRectF(r.left(), r.center().y() - r.height() * 0.1, r.width(), r.height() * 0.2), QColor(200, 20, 30));
    p.restore();
    p.setPen(Qt::NoPen);
}

// A maple leaf, point down at the stem.
void folha(QPainter& p, QPointF c, double r, const QColor& cor) {
    // Offsets in units of r around c, with negative y upward; the polygon is scaled by r and moved
    // to c.
    static const double pts[][2] = {{0, -1.0},  {0.18, -0.62}, {0.38, -0.72}, {0.3, -0.22}, {0.72, -0.52}, {0.62, -0.3},
                                    {0.9, -0.22}, {0.62, 0.1},  {0.72, 0.3},  {0.12, 0.26}, {0.1, 0.72},  {-0.1, 0.72},
                                    {-0.12, 0.26}, {-0.72, 0.3}, {-0.62, 0.1}, {-0.9, -0.22}, {-0.62, -0.3}, {-0.72, -0.52},
                                    {-0.3, -0.22}, {-0.38, -0.72}, {-0.18, -0.62}};
    QPolygonF f;
    for (const auto& q : pts) f << QPointF(c.x() + q[0] * r, c.y() + q[1] * r);
    p.setBrush(cor);
    p.drawPolygon(f);
}

// A sun with its rays.
void sol(QPainter& p, QPointF c, double r, const QColor& cor) {
    p.setPen(QPen(cor, 1.2));
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        p.drawLine(QPointF(c.x() + r * 0.6 * std::cos(a), c.y() + r * 0.6 * std::sin(a)),
                   QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawEllipse(c, r * 0.55, r * 0.55);
}

// Marks drawn over a flag's base, on a flag of L x A pixels.
void desenhamarca(QPainter& p, const MarcaBandeira& m, int L, int A) {
    std::vector<QColor> c;
    for (uint32_t x : m.cores) c.push_back(qcor(x));
    if (c.empty()) c.push_back(Qt::white);
    // Indices past the end return the last colour: with one colour red, cor(1) is also red.
    auto cor = [&](size_t i) { return c[std::min(i, c.size() - 1)]; };
    const std::string& d = m.desenho;
    const QPointF centro(L / 2.0, A / 2.0);
    p.setPen(Qt::NoPen);
    if (d == "estrela") {
        p.setBrush(cor(0));
        p.drawPath(estrela(centro, 10));
    } else if (d == "estrelacantao") {
        p.setBrush(cor(0));
        p.drawPath(estrela(QPointF(10, 10), 6));
    } else if (d == "cantao") {  // the upper hoist square
        // The square's side is half the height, 20 pixels on a 40-pixel flag.
        p.fillRect(QRectF(0, 0, A / 2.0, A / 2.0), cor(0));
    } else if (d == "cantaocruz") {  // Greece
        p.fillRect(QRectF(0, 0, 22, 22), cor(0));
        p.fillRect(QRectF(9, 0, 4, 22), cor(1));
        p.fillRect(QRectF(0, 9, 22, 4), cor(1));
    } else if (d == "cantaoestrelas") {  // the stars and stripes
        p.fillRect(QRectF(0, 0, 26, 22), cor(0));
        p.setBrush(cor(1));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < (y % 2 ? 4 : 5); ++x) p.drawEllipse(QPointF(3 + x * 5 + (y % 2) * 2.5, 3 + y * 4), 1.0, 1.0);
    } else if (d == "uniao") {
        uniao(p, QRectF(0, 0, L / 2.0, A / 2.0));
    } else if (d == "cruzeiro") {  // the Southern Cross and the Commonwealth star
        p.setBrush(cor(0));
        // With two colours each of the four stars is drawn twice, first at 3.6 in cor(1) then at
        // 2.4 in cor(0), leaving a 1.2-pixel rim. With one colour the large star at (15, 31) and a
        // fifth small star are added instead.
        if (c.size() > 1) {
            // Red stars edged in white.
            p.setBrush(cor(1));
            for (QPointF e : {QPointF(45, 8), QPointF(38, 18), QPointF(52, 17), QPointF(45, 32)}) p.drawPath(estrela(e, 3.6));
            p.setBrush(cor(0));
            for (QPointF e : {QPointF(45, 8), QPointF(38, 18), QPointF(52, 17), QPointF(45, 32)}) p.drawPath(estrela(e, 2.4));
        } else {
            p.drawPath(estrela(QPointF(15, 31), 5.5));
            for (QPointF e : {QPointF(45, 8), QPointF(38, 19), QPointF(53, 16), QPointF(45, 33), QPointF(49, 23)})
                p.drawPath(estrela(e, e.y() == 23 ? 1.6 : 2.8));
        }
    } else if (d == "sol") {
        sol(p, centro, 8, cor(0));
    } else if (d == "solcantao") {  // Uruguay: white square with the sun
        p.fillRect(QRectF(0, 0, 22, 22), QColor(250, 250, 250));
        sol(p, QPointF(11, 11), 8, cor(0));
    } else if (d == "folha") {
        folha(p, centro, 12, cor(0));
    } else if (d == "lua") {  // Turkey: crescent and star towards the hoist
        // cor(1) paints the crescent's bite, so it has to equal the flag's field colour there.
        lua(p, QPointF(23, A / 2.0), 10, cor(0), cor(1));
    } else if (d == "luacentro") {  // Algeria: red crescent and star on the middle line
        lua(p, QPointF(L / 2.0 + 2, A / 2.0), 9, cor(0), cor(1));
    } else if (d == "discolua") {  // Tunisia: white disc with a red crescent and star
        p.setBrush(cor(0));
        p.drawEllipse(centro, 12, 12);
        // The crescent's bite uses cor(0), the disc's own colour, so it blends into the disc.
        lua(p, QPointF(L / 2.0 - 2, A / 2.0), 8, cor(1), cor(0));
    } else if (d == "brasao") {
        escudinho(p, centro, 11, cor(0));
    } else if (d == "brasaoesq") {
        escudinho(p, QPointF(22, A / 2.0), 12, cor(0));
        if (c.size() > 1) {
            p.setBrush(cor(1));
            p.drawEllipse(QPointF(22, A / 2.0 + 1), 3, 3);
        }
    } else if (d == "xadrez") {  // Croatia's chequered shield
        // A 12 x 15 box centred on the flag; the outline is straight for 9 pixels down each side,
        // then curves to a point. The 4 x 5 grid of 3-pixel squares fills the box exactly, and the
        // clip trims its lower corners.
        const QRectF e(L / 2.0 - 6, A / 2.0 - 8, 12, 15);
        p.save();
        QPainterPath forma;
        forma.moveTo(e.topLeft());
        forma.lineTo(e.topRight());
        forma.lineTo(e.right(), e.top() + 9);
        forma.quadTo(e.right(), e.bottom(), e.center().x(), e.bottom());
        forma.quadTo(e.left(), e.bottom(), e.left(), e.top() + 9);
        forma.closeSubpath();
        p.setClipPath(forma);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 4; ++x) p.fillRect(QRectF(e.left() + x * 3, e.top() + y * 3, 3, 3), (x + y) % 2 ? cor(1) : cor(0));
        p.restore();
        p.setPen(Qt::NoPen);
    } else if (d == "aspa") {  // saltire
        p.setPen(QPen(cor(0), 7));
        p.drawLine(QPointF(0, 0), QPointF(L, A));
        p.drawLine(QPointF(0, A), QPointF(L, 0));
        p.setPen(Qt::NoPen);
    } else if (d == "cruzcurta") {  // Switzerland
        p.fillRect(QRectF(L / 2.0 - 3, A / 2.0 - 11, 6, 22), cor(0));
        p.fillRect(QRectF(L / 2.0 - 11, A / 2.0 - 3, 22, 6), cor(0));
    } else if (d == "cruzes4") {  // Georgia's four small crosses
        for (QPointF q : {QPointF(12, 8), QPointF(48, 8), QPointF(12, 32), QPointF(48, 32)}) {
            p.fillRect(QRectF(q.x() - 1.5, q.y() - 5, 3, 10), cor(0));
            p.fillRect(QRectF(q.x() - 5, q.y() - 1.5, 10, 3), cor(0));
        }
    } else if (d == "taeguk") {  // Korea: red over blue, and the four trigrams
        p.setBrush(cor(0));
        // drawPie angles are in sixteenths of a degree, measured from three o'clock: 0 to 180
        // degrees is the upper half, 180 to 360 the lower.
        p.drawPie(QRectF(L / 2.0 - 9, A / 2.0 - 9, 18, 18), 0, 180 * 16);
        p.setBrush(cor(1));
        p.drawPie(QRectF(L / 2.0 - 9, A / 2.0 - 9, 18, 18), 180 * 16, 180 * 16);
        p.setPen(QPen(QColor(20, 20, 20), 2));
        for (QPointF q : {QPointF(12, 8), QPointF(48, 8), QPointF(12, 32), QPointF(48, 32)})
            for (int k = -1; k <= 1; ++k) p.drawLine(QPointF(q.x() - 4, q.y() + 3 * k), QPointF(q.x() + 4, q.y() + 3 * k));
        p.setPen(Qt::NoPen);
    } else if (d == "faixaesq") {  // a band along the hoist
        p.fillRect(QRectF(0, 0, 15, A), cor(0));
    } else if (d == "serrilha") {  // Qatar: the serrated edge
        QPolygonF s;
        s << QPointF(L, 0) << QPointF(20, 0);
        // From the top right the polygon runs left to x = 20, then zigzags down in half-ninths of
        // the height between x = 27 at even k and x = 20 at odd k; k = 0 gives (27, 2.2) and then
        // (20, 4.4).
        for (int k = 0; k < 9; ++k) s << QPointF(k % 2 ? 20 : 27, A * (k + 0.5) / 9.0) << QPointF(20, A * (k + 1) / 9.0);
        s << QPointF(L, A);
        p.setBrush(cor(0));
        p.drawPolygon(s);
    } else if (d == "triangulos") {  // Jamaica: wedges top and bottom, a gold saltire
        p.setBrush(cor(0));
        p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(L, 0), QPointF(L / 2.0, A / 2.0)}));
        p.drawPolygon(QPolygonF({QPointF(0, A), QPointF(L, A), QPointF(L / 2.0, A / 2.0)}));
        p.setPen(QPen(cor(1), 5));
        p.drawLine(QPointF(0, 0), QPointF(L, A));
        p.drawLine(QPointF(0, A), QPointF(L, 0));
        p.setPen(Qt::NoPen);
    } else if (d == "faixadiag" || d == "faixadiag2") {  // a bordered band, rising or falling
        const bool sobe = d == "faixadiag";
        const QPointF a = sobe ? QPointF(0, A) : QPointF(0, 0), b = sobe ? QPointF(L, 0) : QPointF(L, A);
        p.setPen(QPen(cor(1), 13));
        p.drawLine(a, b);
        p.setPen(QPen(cor(0), 8));
        p.drawLine(a, b);
        p.setPen(Qt::NoPen);
    } else if (d == "quartos") {  // Panama: red and blue quarters, a star in each white one
        p.fillRect(QRectF(L / 2.0, 0, L / 2.0, A / 2.0), cor(0));
        p.fillRect(QRectF(0, A / 2.0, L / 2.0, A / 2.0), cor(1));
        p.setBrush(cor(1));
        p.drawPath(estrela(QPointF(L / 4.0, A / 4.0), 5));
        p.setBrush(cor(0));
        p.drawPath(estrela(QPointF(3 * L / 4.0, 3 * A / 4.0), 5));
    } else if (d == "dragao") {  // Wales: a red dragon, simply drawn
        QPolygonF g;
        g << QPointF(14, 27) << QPointF(20, 19) << QPointF(27, 17) << QPointF(24, 10) << QPointF(31, 14) << QPointF(36, 8)
          << QPointF(38, 15) << QPointF(44, 13) << QPointF(42, 19) << QPointF(47, 22) << QPointF(41, 24) << QPointF(38, 30)
          << QPointF(33, 26) << QPointF(28, 31) << QPointF(24, 26) << QPointF(18, 31);
        p.setBrush(cor(0));
        p.drawPolygon(g);
    } else if (d == "discoestrela") {  // North Korea: a red star on a white disc
        p.setBrush(cor(0));
        p.drawEllipse(QPointF(20, A / 2.0), 7, 7);
        p.setBrush(cor(1));
        p.drawPath(estrela(QPointF(20, A / 2.0), 6));
    } else if (d == "estrelas5") {  // Honduras: five stars in the middle
        p.setBrush(cor(0));
        for (QPointF q : {QPointF(30, 20), QPointF(23, 16), QPointF(37, 16), QPointF(23, 24), QPointF(37, 24)})
            p.drawPath(estrela(q, 2.4));
    } else if (d == "arcoestrelas") {  // Venezuela: an arc of stars
        p.setBrush(cor(0));
        for (int k = 0; k < 8; ++k) {
            // Angles run from 1.15π to 1.85π in eight equal steps, on radius 10 around a point 5
            // pixels below the centre; the sine is negative throughout, so the stars form an arc
            // above that point.
            const double a = M_PI * (1.15 + 0.7 * k / 7.0);
            p.drawPath(estrela(QPointF(L / 2.0 + 10 * std::cos(a), A / 2.0 + 5 + 10 * std::sin(a)), 1.8));
        }
    } else if (d == "china") {  // a large star and four small ones near the hoist
        p.setBrush(cor(0));
        p.drawPath(estrela(QPointF(10, 10), 6));
        for (QPointF q : {QPointF(20, 4), QPointF(23, 8), QPointF(23, 13), QPointF(20, 17)}) p.drawPath(estrela(q, 1.8));
    } else if (d == "escrita") {  // Saudi Arabia: a line of script over a sword
        p.setPen(QPen(cor(0), 2));
        for (int k = 0; k < 6; ++k) p.drawLine(QPointF(16 + k * 5, 14), QPointF(18 + k * 5, 18 - (k % 2) * 4));
        p.drawLine(QPointF(16, 18), QPointF(44, 18));
        p.drawLine(QPointF(16, 27), QPointF(44, 27));
        p.drawLine(QPointF(40, 25), QPointF(40, 29));
        p.setPen(Qt::NoPen);
    } else if (d == "bosnia") {  // a yellow triangle and stars along its side
        p.setBrush(cor(0));
        p.drawPolygon(QPolygonF({QPointF(16, 0), QPointF(46, 0), QPointF(46, A)}));
        p.setBrush(cor(1));
        // Seven stars step 5.2 right and 6.8 down from (10, -1), so the first is partly off the
        // top edge.
        for (int k = 0; k < 7; ++k) p.drawPath(estrela(QPointF(10 + k * 5.2, -1 + k * 6.8), 2.2));
    } else if (d == "estrela6") {  // Ulster: a white six-pointed star with the red hand
        QPainterPath e;
        // Twelve vertices every 30 degrees alternate radius 9.5 and 5, giving six points.
        for (int i = 0; i < 12; ++i) {
            const double r = i % 2 ? 5.0 : 9.5, a = -M_PI / 2 + i * M_PI / 6;
            const QPointF q(centro.x() + r * std::cos(a), centro.y() + r * std::sin(a));
            if (i == 0) e.moveTo(q);
            else e.lineTo(q);
        }
        e.closeSubpath();
        p.setBrush(cor(0));
        p.drawPath(e);
        p.setBrush(cor(1));
        p.drawEllipse(centro, 2.6, 3.2);
    } else {
        throw ErroDefinicao("marca de bandeira desconhecida: " + d);
    }
}

} // namespace

// Draws a 60 x 40 flag: fills with the first colour, draws the named base design, overlays the
// marks, then frames it. c[0] is read before the design is chosen, so b.cores must not be empty;
// every design but h, v and triangulo also reads c[1], and africadosul reads c[2]. An unknown
// design throws ErroDefinicao.
void desenhabandeira(const Bandeira& b, const fs::path& png) {
    const int L = 60, A = 40;
    QImage img(L, A, QImage::Format_RGB32);
    std::vector<QColor> c;
    for (uint32_t x : b.cores) c.push_back(qcor(x));
    img.fill(c[0]);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const int n = static_cast<int>(c.size());
    const std::string& d = b.desenho;
    if (d == "h") {
        // Each band is 1 pixel taller than its share, so rounding leaves no seam; the next band
        // paints over the overlap. Three colours give bands starting at 0, 13.3 and 26.7, each
        // 14.3 high.
        for (int i = 0; i < n; ++i) p.fillRect(QRectF(0, A * i / double(n), L, A / double(n) + 1), c[static_cast<size_t>(i)]);
    } else if (d == "v") {
        for (int i = 0; i < n; ++i) p.fillRect(QRectF(L * i / double(n), 0, L / double(n) + 1, A), c[static_cast<size_t>(i)]);
    } else if (d == "cruz") {
        // The upright spans x 16 to 26, nearer the hoist; a third colour adds a 4-pixel cross
        // centred inside the first, at x 19 to 23 and y 18 to 22.
        p.fillRect(QRectF(16, 0, 10, A), c[1]);
        p.fillRect(QRectF(0, 15, L, 10), c[1]);
        if (n > 2) {
            p.fillRect(QRectF(19, 0, 4, A), c[2]);
            p.fillRect(QRectF(0, 18, L, 4), c[2]);
        }
    } else if (d == "cruzcentro") {
        p.fillRect(QRectF(L / 2.0 - 5, 0, 10, A), c[1]);
        p.fillRect(QRectF(0, A / 2.0 - 5, L, 10), c[1]);
    } else if (d == "disco") {
        // Three colours give a diamond in c[1] with a disc of radius 9 in c[2]; otherwise a single
        // disc of radius 11 in c[1].
        if (n > 2) {
            QPolygonF l;
            l << QPointF(L / 2.0, 4) << QPointF(L - 5, A / 2.0) << QPointF(L / 2.0, A - 4) << QPointF(5, A / 2.0);
            p.setBrush(c[1]);
            p.drawPolygon(l);
            p.setBrush(c[2]);
            p.drawEllipse(QPointF(L / 2.0, A / 2.0), 9, 9);
        } else {
            p.setBrush(c[1]);
            p.drawEllipse(QPointF(L / 2.0, A / 2.0), 11, 11);
        }
    } else if (d == "diagonal") {
        QPolygonF t;
        t << QPointF(L, 0) << QPointF(L, A) << QPointF(0, A);
        p.setBrush(c[1]);
        p.drawPolygon(t);
        if (n > 2) {
            QPolygonF f;
            // A band from the bottom left to the top right, 9 pixels along each edge it meets,
            // drawn over the lower triangle.
            f << QPointF(0, A - 6) << QPointF(L - 9, 0) << QPointF(L, 0) << QPointF(L, 6) << QPointF(9, A) << QPointF(0, A);
            p.setBrush(c[2]);
            p.drawPolygon(f);
        }
    } else if (d == "faixa") {
        p.fillRect(QRectF(0, A / 3.0, L, A / 3.0), c[1]);
        // The third colour fills the middle third inset 3 pixels at top and bottom, so c[1] shows
        // only as edges.
        if (n > 2) p.fillRect(QRectF(0, A / 3.0 + 3, L, A / 3.0 - 6), c[2]);
    } else if (d == "triangulo") {
        // Stripes use the colours after the first, and the hoist triangle reaching x = 24 uses
        // c[0]. With n = 3 there are two bands in c[1] and c[2]; with one colour bandas is 1 and
        // the band falls back to c[0].
        const int bandas = std::max(1, n - 1);
        for (int i = 0; i < bandas; ++i)
            p.fillRect(QRectF(0, A * i / double(bandas), L, A / double(bandas) + 1), c[static_cast<size_t>(i + 1 < n ? i + 1 : 0)]);
        QPolygonF t;
        t << QPointF(0, 0) << QPointF(24, A / 2.0) << QPointF(0, A);
        p.setBrush(c[0]);
        p.drawPolygon(t);
    } else if (d == "estrela") {
        // With three colours the lower half is painted in c[2] before the star.
        if (n > 2) p.fillRect(QRectF(0, A / 2.0, L, A / 2.0), c[2]);
        p.setBrush(c[1]);
        p.drawPath(estrela(QPointF(L / 2.0, A / 2.0), 11));
    } else if (d == "africadosul") {  // red over blue, the green Y edged in white, black wedge edged in gold
        p.fillRect(QRectF(0, 0, L, A / 2.0), c[1]);
        p.fillRect(QRectF(0, A / 2.0, L, A / 2.0), c[2]);
        // The Y is two open subpaths; the brush is cleared so it is only stroked, first 14 pixels
        // white and then 9 pixels in c[0], leaving 2.5-pixel white edges.
        QPainterPath y;
        y.moveTo(0, 0);
        y.lineTo(26, A / 2.0);
        y.lineTo(L, A / 2.0);
        y.moveTo(26, A / 2.0);
        y.lineTo(0, A);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(250, 250, 250), 14));
        p.drawPath(y);
        p.setPen(QPen(c[0], 9));
        p.drawPath(y);
        p.setPen(Qt::NoPen);
        // Fourth and fifth colours are optional, with fixed black and gold used when absent; the
        // gold wedge is drawn first and the smaller black one inside it.
        p.setBrush(c.size() > 4 ? c[4] : QColor(250, 210, 20));
        p.drawPolygon(QPolygonF({QPointF(0, 5), QPointF(20, A / 2.0), QPointF(0, A - 5)}));
        p.setBrush(c.size() > 3 ? c[3] : QColor(20, 20, 20));
        p.drawPolygon(QPolygonF({QPointF(0, 9), QPointF(15, A / 2.0), QPointF(0, A - 9)}));
    } else {
        throw ErroDefinicao("desenho de bandeira desconhecido: " + d);
    }
    // Marks are drawn in list order, so later ones cover earlier ones.
    for (const MarcaBandeira& m : b.marcas) desenhamarca(p, m, L, A);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    // Antialiasing is switched off so the 1-pixel frame at 0 to L - 1 lands on whole edge pixels
    // instead of spreading over two.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(0, 0, L - 1, A - 1);
    p.end();
    salva(img, png, "PNG");
}

// Writes a grey crest bearing a question mark as an 8-bit GIF with transparency through giflib.
// Pixels under half alpha take index 0; the others are reduced to 6 bits per channel and matched
// to the nearest palette entry, adding a new entry when the squared distance exceeds 48 and fewer
// than 256 exist.
void desenhanullescudo(const fs::path& gif) {
    Brasao b{0xB8B8B8, 0xD8D8D8, 0x707070, "?", 0, 0, false};
    const QImage rgba = escudoimagem(b).convertToFormat(QImage::Format_ARGB32);
    // A 64-colour palette: the transparent entry first, then the greys the picture uses.
    std::vector<QRgb> paleta{qRgba(0, 0, 0, 0)};
    std::vector<uint8_t> indices(static_cast<size_t>(LADO * LADO));
    for (int y = 0; y < LADO; ++y)
        for (int x = 0; x < LADO; ++x) {
            const QRgb px = rgba.pixel(x, y);
            size_t k = 0;
            if (qAlpha(px) >= 128) {
                // Masking with 0xFC drops the two low bits of each channel, for example 0xB9
                // becomes 0xB8, merging almost equal antialiased greys.
                const QRgb op = qRgb(qRed(px) & 0xFC, qGreen(px) & 0xFC, qBlue(px) & 0xFC);
                // The search starts at 1 so an opaque pixel never takes the transparent index;
                // while only that entry exists the loop does nothing, dist stays at 1 << 30 and
                // the first opaque colour is added.
                size_t melhor = 1;
                int dist = 1 << 30;
                for (size_t i = 1; i < paleta.size(); ++i) {
                    int dr = qRed(paleta[i]) - qRed(op), dg = qGreen(paleta[i]) - qGreen(op), db = qBlue(paleta[i]) - qBlue(op);
                    int dd = dr * dr + dg * dg + db * db;
                    if (dd < dist) { dist = dd; melhor = i; }
                }
                // A difference of 4 on all three channels gives 48 and reuses the entry; 8 on a
                // single channel gives 64 and adds one. The cap of 256 keeps every index within a
                // byte; once full, the nearest entry is used.
                if (dist > 48 && paleta.size() < 256) {
                    paleta.push_back(op);
                    melhor = paleta.size() - 1;
                }
                k = melhor;
            }
            indices[static_cast<size_t>(y * LADO + x)] = static_cast<uint8_t>(k);
        }
    fs::create_directories(gif.parent_path());
    // The colour map always has 256 entries, matching the 8-bit depth, with unused ones padded
    // black.
    std::vector<GifColorType> cores(256);
    for (size_t i = 0; i < cores.size(); ++i) {
        const QRgb c = i < paleta.size() ? paleta[i] : qRgb(0, 0, 0);
        cores[i] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)), static_cast<GifByteType>(qBlue(c))};
    }
    int erro = 0;
    ColorMapObject* mapa = GifMakeMapObject(256, cores.data());
    GifFileType* f = EGifOpenFileName(gif.c_str(), false, &erro);
    // ok carries each step's result; after a failure the later calls are skipped through &&, but
    // an opened file is still closed below.
    bool ok = f && mapa;
    if (ok) {
        // Requests the GIF89 format, which the graphics control extension carrying transparency
        // belongs to.
        EGifSetGifVersion(f, true);
        // A 64 x 64 screen with colour resolution 8, background index 0 and the global colour map.
        ok = EGifPutScreenDesc(f, LADO, LADO, 8, 0, mapa) == GIF_OK;
        GifByteType controle[4] = {0x01, 0, 0, 0};  // transparent colour: index 0
        ok = ok && EGifPutExtension(f, GRAPHICS_EXT_FUNC_CODE, 4, controle) == GIF_OK;
        // One full-size, non-interlaced image with no local map, so the pixels index the global
        // map.
        ok = ok && EGifPutImageDesc(f, 0, 0, LADO, LADO, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < LADO; ++y) ok = EGifPutLine(f, &indices[static_cast<size_t>(y * LADO)], LADO) == GIF_OK;
    }
    // A failure while closing also makes the write fail.
    if (f && EGifCloseFile(f, &erro) != GIF_OK) ok = false;
    if (mapa) GifFreeMapObject(mapa);
    if (!ok) throw ErroDefinicao("não foi possível gravar " + gif.string());
}

// A 256-pixel dark texture with a constant seed, saved as JPEG at quality 92.
void desenhafundo(const fs::path& jpg) {
    salva(textura(256, QColor(22, 44, 86), 9.0, 0xF01), jpg, "JPEG", 92);
}

// A 128-pixel light texture with a different constant seed, saved as BMP.
void desenhafundoeditor(const fs::path& bmp) {
    salva(textura(128, QColor(196, 204, 214), 7.0, 0xF02), bmp, "BMP");
}

// Paints the 600 x 400 start image back to front, sky, stands, lights, pitch, then title, each
// layer drawn over what came before, and saves it as JPEG at quality 90.
void desenhainicio(const fs::path& jpg) {
    // The size of the start screen: the picture is shown as it is, never stretched.
    const int L = 600, A = 400;
    QImage img(L, A, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Night sky over a lit stadium.
    QLinearGradient ceu(0, 0, 0, 190);
    ceu.setColorAt(0, QColor(6, 12, 34));
    ceu.setColorAt(1, QColor(28, 52, 104));
    p.fillRect(0, 0, L, 190, ceu);
    // Stands: tiers of darker bands with scattered crowd dots.
    Sorteio s(0x71C10);
    for (int t = 0; t < 4; ++t) {
        const int y = 120 + t * 20;
        p.fillRect(0, y, L, 20, QColor(40 + t * 8, 44 + t * 8, 64 + t * 6));
        for (int k = 0; k < 260; ++k) {
            const QColor cor = QColor::fromHsv(s.ate(360), 120 + s.ate(100), 150 + s.ate(100));
            p.fillRect(s.ate(L), y + 3 + s.ate(14), 2, 2, cor);
        }
    }
    // Floodlights.
    for (int x : {70, 530}) {
        p.fillRect(x - 2, 40, 4, 80, QColor(70, 76, 90));
        p.fillRect(x - 18, 30, 36, 12, QColor(230, 236, 255));
        QRadialGradient luz(x, 36, 110);
        luz.setColorAt(0, QColor(255, 255, 235, 130));
        luz.setColorAt(1, QColor(255, 255, 235, 0));
        // Each light's radial glow covers the whole image, fading to clear over 110 pixels; it is
        // drawn after the stands so they are lit by it.
        p.fillRect(0, 0, L, A, luz);
    }
    // The pitch in perspective, mowed in stripes.
    for (int k = 0; k < 10; ++k) {
        QPolygonF faixa;
        const double y0 = 200 + k * 20, y1 = y0 + 20;
        // The edges widen 0.8 pixels per row downward: the stripe spans x 140 to 460 at y = 200
        // and -20 to 620 at y = 400.
        auto xl = [](double y) { return 140 - (y - 200) * 0.8; };
        auto xr = [](double y) { return 460 + (y - 200) * 0.8; };
        faixa << QPointF(xl(y0), y0) << QPointF(xr(y0), y0) << QPointF(xr(y1), y1) << QPointF(xl(y1), y1);
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 ? QColor(34, 120, 52) : QColor(40, 136, 60));
        p.drawPolygon(faixa);
    }
    // Drawn after the stripes, these two rectangles paint over every stripe pixel left of x = 140
    // and right of x = 460.
    p.fillRect(0, 200, 140, 200, QColor(20, 70, 32));
    p.fillRect(460, 200, 140, 200, QColor(20, 70, 32));
    p.setPen(QPen(QColor(235, 245, 235, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(140, 200), QPointF(460, 200));
    p.drawLine(QPointF(300, 200), QPointF(300, 400));
    p.drawEllipse(QPointF(300, 300), 70, 34);
    // Title.
    QFont titulo("DejaVu Serif", 10, QFont::Bold);
    titulo.setPixelSize(54);
    QPainterPath t;
    t.addText(0, 0, titulo, "Quintaro 2010");
    const QRectF r = t.boundingRect();
    // Moves the text so its bounding box is centred on x = 300 and y = 82.
    t.translate(L / 2.0 - r.center().x(), 82 - r.center().y());
    // A 5-pixel dark stroke first, then the gold gradient fill over it, leaving a 2.5-pixel
    // outline.
    p.setPen(QPen(QColor(10, 20, 60), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(t);
    QLinearGradient ouro(0, 55, 0, 110);
    ouro.setColorAt(0, QColor(255, 240, 160));
    ouro.setColorAt(1, QColor(230, 170, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(ouro);
    p.drawPath(t);
    // The menu boxes are the start screen's own, drawn exactly where they are clicked.
    p.end();
    salva(img, jpg, "JPEG", 90);
}

// Draws a 256-pixel ARGB icon: stripes and a centre circle clipped to a rounded square, its
// border, then the ball over it with pentagon patches and seams.
void desenhaicone(const fs::path& png) {
    // The desktop icon: a ball on a striped pitch in a rounded square, readable from 16 to 256 pixels.
    const int L = 256;
    QImage img(L, L, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath quadro;
    quadro.addRoundedRect(QRectF(8, 8, L - 16, L - 16), 44, 44);
    p.setClipPath(quadro);
    // Eight 30-pixel stripes cover y 8 to 248, the inner height of the rounded square.
    for (int k = 0; k < 8; ++k) p.fillRect(QRectF(8, 8 + k * 30, L - 16, 30), k % 2 ? QColor(34, 120, 52) : QColor(44, 142, 64));
    p.setPen(QPen(QColor(235, 245, 235, 170), 5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(L / 2.0, L / 2.0), 92, 92);
    p.setClipping(false);
    p.setPen(QPen(QColor(10, 40, 18), 6));
    p.drawPath(quadro);
    // The ball: white with a black pentagon in the middle and five around it.
    const QPointF c(L / 2.0, L / 2.0);
    const double r = 70;
    QRadialGradient luz(c - QPointF(24, 24), r * 1.6);
    luz.setColorAt(0, Qt::white);
    luz.setColorAt(1, QColor(200, 205, 210));
    p.setPen(QPen(QColor(20, 20, 20), 4));
    p.setBrush(luz);
    p.drawEllipse(c, r, r);
    auto pentagono = [&](QPointF centro, double raio, double giro) {
        QPolygonF f;
        for (int k = 0; k < 5; ++k) {
            const double a = giro + k * 2 * M_PI / 5;
            f << centro + QPointF(raio * std::cos(a), raio * std::sin(a));
        }
        return f;
    };
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(pentagono(c, 24, -M_PI / 2));
    p.save();
    // The ellipse region is inset 2 pixels from the ball, so the outer pentagons are cut at its
    // edge and do not cover the outline.
    p.setClipRegion(QRegion(QRect(int(c.x() - r + 2), int(c.y() - r + 2), int(2 * r - 4), int(2 * r - 4)), QRegion::Ellipse));
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + M_PI / 5 + k * 2 * M_PI / 5;
        // Five outer pentagons sit 64 pixels out at angles 36 degrees off the central pentagon's
        // corners, each rotated so one corner points away from the centre.
        p.drawPolygon(pentagono(c + QPointF(64 * std::cos(a), 64 * std::sin(a)), 20, a));
    }
    p.restore();
    p.setPen(QPen(QColor(20, 20, 20), 3));
    for (int k = 0; k < 5; ++k) {
        const double a = -M_PI / 2 + k * 2 * M_PI / 5, b = -M_PI / 2 + M_PI / 5 + k * 2 * M_PI / 5;
        // b - π / 5 equals a, so each seam runs straight out from a corner of the central pentagon
        // at radius 24 to radius 46.
        p.drawLine(c + QPointF(24 * std::cos(a), 24 * std::sin(a)), c + QPointF(46 * std::cos(b - M_PI / 5), 46 * std::sin(b - M_PI / 5)));
    }
    p.end();
    salva(img, png, "PNG");
}

} // namespace mundo
