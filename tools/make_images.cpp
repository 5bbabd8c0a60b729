// Makes the program's images folder: every button image as a GIF from an icon of the desktop's
// icon theme (the table images/images.map names them), and the drawn logo and edition icons.
//   make-images <theme size folder> <map file> <output folder>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Upper bound in pixels for both sides of a button image; the loader scales into this square and
// keeps the proportions, so a 48 by 24 icon comes out as 32 by 16.
constexpr int kButtonSize = 32;
// This palette slot is kept out of colour matching: palette ranks at most 255 colours into slots 0
// to 254, nearest searches only those, and writeGif names this slot in the transparency block.
// Changing one of these means changing them together.
constexpr int kTransparent = 255;

// The common pixel form between the loaders and the writers. Rows run top to bottom without
// padding, so pixels holds width * height * 4 bytes, and colours are not multiplied by alpha.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // r, g, b, a
};

Rgba fromPixbuf(GdkPixbuf* pixbuf) {
    Rgba image;
    image.width = gdk_pixbuf_get_width(pixbuf);
    image.height = gdk_pixbuf_get_height(pixbuf);
    const int channels = gdk_pixbuf_get_n_channels(pixbuf);
    // Rows of a pixbuf may be padded, so a row's start must come from the stride and not from
    // width * channels.
    const int stride = gdk_pixbuf_get_rowstride(pixbuf);
    const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const guchar* p = data + y * stride + x * channels;
            // An image without an alpha channel has three bytes a pixel; reading p[3] there would
            // take the next pixel's red, so it counts as opaque.
            image.pixels.insert(image.pixels.end(), {p[0], p[1], p[2], channels == 4 ? p[3] : guchar(255)});
        }
    return image;
}

// The 255 most frequent colours (at five bits a channel); index 255 is transparent.
std::vector<std::uint32_t> palette(const Rgba& image) {
    // Dropping the low three bits merges near-equal shades before counting: 0x47 and 0x40 both
    // count as 0x40. Pixels with alpha under 128 are left out because writeGif turns them into the
    // transparent index and they need no colour.
    std::map<std::uint32_t, int> counts;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        if (image.pixels[i + 3] >= 128)
            ++counts[(image.pixels[i] & 0xF8u) << 16 | (image.pixels[i + 1] & 0xF8u) << 8 |
                     (image.pixels[i + 2] & 0xF8u)];
    std::vector<std::pair<int, std::uint32_t>> ranked;
    for (const auto& [colour, count] : counts) ranked.push_back({count, colour});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::uint32_t> colours;
    for (std::size_t i = 0; i < ranked.size() && colours.size() < 255; ++i)
        colours.push_back(ranked[i].second);
    // The GIF header announces 256 colours, so the table must have exactly that many entries. With
    // few colours the white padding also fills slots below 255, where nearest can pick it: pure
    // white then matches exactly instead of landing on 0xF8F8F8.
    colours.resize(256, 0xFFFFFF);
    return colours;
}

// Gives the palette index with the smallest squared RGB distance to the pixel's full eight-bit
// colour. The strict comparison keeps the lowest index on a tie.
int nearest(const std::vector<std::uint32_t>& colours, int r, int g, int b) {
    int best = 0;
    // Negative means nothing has been compared yet, so the first entry is always taken.
    long bestDistance = -1;
    for (int i = 0; i < 255; ++i) {
        int dr = int(colours[i] >> 16 & 0xFF) - r, dg = int(colours[i] >> 8 & 0xFF) - g,
            db = int(colours[i] & 0xFF) - b;
        long distance = long(dr) * dr + long(dg) * dg + long(db) * db;
        if (bestDistance < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// GIF's variable-length LZW over 8-bit indexes, in sub-blocks.
std::vector<std::uint8_t> lzw(const std::vector<std::uint8_t>& indexes) {
    // These follow from the minimum code size of 8 that writeGif stores: 0 to 255 are plain
    // indexes, 256 resets the table, 257 ends the data, and new strings are numbered from 258 with
    // codes starting at nine bits.
    const int clear = 256, end = 257;
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int bits = 0, codeSize = 9, next = 258;
    auto emit = [&](int code) {
        // Codes are packed from the lowest bit up. At most 7 bits wait here before a code of at
        // most 12 is added, so 32 bits are enough.
        buffer |= std::uint32_t(code) << bits;
        bits += codeSize;
        while (bits >= 8) {
            out.push_back(std::uint8_t(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    };
    // Maps a known string's code plus one further index to the code of the longer string. For the
    // indexes 5, 5, 5 the first pair (5, 5) emits 5 and becomes 258, the second finds 258, and the
    // output is 256, 5, 258, 257.
    std::map<std::pair<int, int>, int> table;
    emit(clear);
    // Code of the longest string matched so far; -1 until the first index is read, so empty input
    // yields only the clear and end codes.
    int prefix = -1;
    for (std::uint8_t value : indexes) {
        if (prefix < 0) {
            prefix = value;
            continue;
        }
        auto found = table.find({prefix, value});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        emit(prefix);
        if (next < 4096) {
            table[{prefix, value}] = next++;
            // The decoder builds its table one code behind this one, so the width grows only after
            // code 512 itself is assigned (next is 513), not at 511. Growing a step earlier would
            // make the decoder read the following codes at the wrong width. Twelve bits is the
            // format's limit.
            if (next > (1 << codeSize) && codeSize < 12) ++codeSize;
        } else {
            // All 4096 codes are used. The clear code has to go out while codeSize is still 12,
            // since the decoder reads it at that width; only then do both sides return to nine
            // bits.
            emit(clear);
            table.clear();
            next = 258;
            codeSize = 9;
        }
        prefix = value;
    }
    if (prefix >= 0) emit(prefix);
    emit(end);
    // Writes the last partial byte, its upper bits zero.
    if (bits > 0) out.push_back(std::uint8_t(buffer & 0xFF));
    std::vector<std::uint8_t> blocks;
    // A sub-block's length is a single byte, so 600 bytes of codes become blocks of 255, 255 and
    // 90. The zero length after the loop marks the end.
    for (std::size_t i = 0; i < out.size(); i += 255) {
        std::size_t n = std::min<std::size_t>(255, out.size() - i);
        blocks.push_back(std::uint8_t(n));
        blocks.insert(blocks.end(), out.begin() + long(i), out.begin() + long(i + n));
    }
    blocks.push_back(0);
    return blocks;
}

// Maps the pixels to palette indexes, then assembles the whole GIF in memory in the order the
// format requires: header, colour table, transparency block, image descriptor, compressed data,
// trailer.
bool writeGif(const Rgba& image, const std::string& path) {
    std::vector<std::uint32_t> colours = palette(image);
    std::vector<std::uint8_t> indexes;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4)
        indexes.push_back(
            image.pixels[i + 3] < 128
                ? std::uint8_t(kTransparent)
                : std::uint8_t(nearest(colours, image.pixels[i], image.pixels[i + 1], image.pixels[i + 2])));
    std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a'};
    // GIF stores 16-bit numbers low byte first: 300 becomes 0x2C, 0x01.
    auto word = [&](int value) {
        gif.push_back(std::uint8_t(value & 0xFF));
        gif.push_back(std::uint8_t(value >> 8 & 0xFF));
    };
    word(image.width);
    word(image.height);
    gif.insert(gif.end(), {0xF7, 0, 0}); // global table of 256 colours
    for (std::uint32_t colour : colours)
        gif.insert(gif.end(), {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)});
    gif.insert(gif.end(), {0x21, 0xF9, 4, 0x01, 0, 0, std::uint8_t(kTransparent), 0}); // transparency
    gif.push_back(0x2C);
    word(0);
    word(0);
    word(image.width);
    word(image.height);
    // No local colour table and no interlacing, so the global table applies and rows follow in
    // order.
    gif.push_back(0);
    // Must agree with the clear and end codes that lzw uses.
    gif.push_back(8); // minimum code size
    std::vector<std::uint8_t> data = lzw(indexes);
    gif.insert(gif.end(), data.begin(), data.end());
    gif.push_back(0x3B);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
    return bool(out);
}

Rgba fromSurface(cairo_surface_t* surface) {
    // Cairo may still hold pending drawing; flushing must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Rgba image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Cairo keeps an ARGB32 pixel as one native-endian 32-bit value, so reading it whole
            // puts alpha in the top byte on any machine.
            std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            int a = int(p >> 24);
            // Cairo stores colours multiplied by alpha, while Rgba wants them plain: a stored 64
            // at alpha 128 becomes 64 * 255 / 128 = 127. Zero alpha is handled apart to avoid
            // dividing by zero.
            auto un = [a](int c) { return std::uint8_t(a ? std::min(255, c * 255 / a) : 0); };
            image.pixels.insert(image.pixels.end(), {un(int(p >> 16 & 0xFF)), un(int(p >> 8 & 0xFF)),
                                                     un(int(p & 0xFF)), std::uint8_t(a)});
        }
    return image;
}

// Centres the text in the given box using the context's current colour, so the caller sets the
// source first. Text larger than the box is not shrunk and spills over evenly on both sides.
void drawText(cairo_t* cr, const std::string& text, const char* font, double x, double y, double w,
              double h) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, text.c_str(), -1);
    int tw = 0, th = 0;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_move_to(cr, x + (w - tw) / 2, y + (h - th) / 2);
    pango_cairo_show_layout(cr, layout);
    // The layout took its own copy of the description, so both are released separately.
    pango_font_description_free(description);
    g_object_unref(layout);
}

// A rounded square in the edition's colour with its initials.
cairo_surface_t* editionIcon(int size, double r, double g, double b, const std::string& initials) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // At size 32 the radius is 6.4 and the margin 1, which puts the corner centres at 7.4 and
    // 24.6.
    const double radius = size / 5.0, m = 1;
    cairo_new_sub_path(cr);
    // Cairo's y axis points down, so growing angles run clockwise: top right, bottom right, bottom
    // left, top left. Each arc is joined to the previous one by a straight line, which forms the
    // sides.
    cairo_arc(cr, size - m - radius, m + radius, radius, -G_PI / 2, 0);
    cairo_arc(cr, size - m - radius, size - m - radius, radius, 0, G_PI / 2);
    cairo_arc(cr, m + radius, size - m - radius, radius, G_PI / 2, G_PI);
    cairo_arc(cr, m + radius, m + radius, radius, G_PI, 3 * G_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawText(cr, initials, size >= 32 ? "Sans Bold 13" : "Sans Bold 7", 0, 0, size, size);
    // Only the context is released; the surface passes to the caller, who must destroy it.
    cairo_destroy(cr);
    return surface;
}

bool writeIco(cairo_surface_t* surface, const std::string& path) {
    Rgba image = fromSurface(surface);
    // The pixbuf borrows the bytes of image without copying them, so image must outlive it and
    // pixels must not be resized meanwhile.
    GdkPixbuf* pixbuf =
        gdk_pixbuf_new_from_data(image.pixels.data(), GDK_COLORSPACE_RGB, TRUE, 8, image.width, image.height,
                                 image.width * 4, nullptr, nullptr);
    GError* error = nullptr;
    bool saved = gdk_pixbuf_save(pixbuf, path.c_str(), "ico", &error, nullptr);
    if (error) {
        std::fprintf(stderr, "make-images: %s: %s\n", path.c_str(), error->message);
        g_error_free(error);
    }
    g_object_unref(pixbuf);
    return saved;
}

// The new surface starts fully transparent and only the text is painted. GIF has no partial alpha,
// so writeGif makes the smoothed letter edges either opaque or transparent, split at alpha 128.
bool drawLogo(const std::string& path, int width, int height, const char* font) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 51 / 255.0, 102 / 255.0, 151 / 255.0);
    drawText(cr, "Quvo", font, 0, 0, width, height);
    cairo_destroy(cr);
    bool written = writeGif(fromSurface(surface), path);
    cairo_surface_destroy(surface);
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-images <theme size folder> <map file> <output folder>\n");
        return 2;
    }
    const std::string theme = argv[1], output = argv[3];
    std::filesystem::create_directories(output);
    std::ifstream map(argv[2]);
    std::string line;
    int failures = 0;
    while (std::getline(map, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, icon;
        // The first word is the output file name, extension included, and the second the icon name
        // without one. Further words are ignored, and a line with fewer than two is skipped.
        if (!(fields >> name >> icon)) continue;
        // Declared inside the loop so that it is null again for each icon, as GLib expects of an
        // error argument.
        GError* error = nullptr;
        std::string source = theme + "/" + icon + ".png";
        GdkPixbuf* pixbuf =
            gdk_pixbuf_new_from_file_at_size(source.c_str(), kButtonSize, kButtonSize, &error);
        if (!pixbuf) {
            std::fprintf(stderr, "make-images: %s: %s\n", source.c_str(),
                         error ? error->message : "cannot load");
            if (error) g_error_free(error);
            // One bad icon does not stop the run: the rest are still made, and the count turns the
            // exit code into 1.
            ++failures;
            continue;
        }
        if (!writeGif(fromPixbuf(pixbuf), output + "/" + name)) ++failures;
        g_object_unref(pixbuf);
    }

    if (!drawLogo(output + "/logo.gif", 240, 80, "Sans Bold Italic 36")) ++failures;
    if (!drawLogo(output + "/logoicon.gif", 64, 32, "Sans Bold Italic 12")) ++failures;
    struct Edition {
        const char* file;
        double r, g, b;
        const char* initials;
    };
    for (const Edition& e :
         {Edition{"quvoretail.ico", 0.20, 0.40, 0.59, "R"},
          Edition{"quvowholesale.ico", 0.13, 0.55, 0.45, "W"},
          Edition{"quvosalon.ico", 0.72, 0.27, 0.55, "S"},
          Edition{"quvorestaurant.ico", 0.80, 0.35, 0.15, "Rs"},
          Edition{"quvojewelry.ico", 0.55, 0.45, 0.10, "J"}, Edition{"quvorental.ico", 0.35, 0.30, 0.65, "T"},
          Edition{"quvogas.ico", 0.75, 0.15, 0.15, "G"}}) {
        // The surface is ours to destroy after writing, whether or not writeIco succeeds.
        cairo_surface_t* icon = editionIcon(32, e.r, e.g, e.b, e.initials);
        if (!writeIco(icon, output + "/" + e.file)) ++failures;
        cairo_surface_destroy(icon);
    }
    return failures == 0 ? 0 : 1;
}
