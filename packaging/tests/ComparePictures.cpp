// Compares two pictures of the same size block by block:
//   compare-pictures <a.png> <b.png> <block> <limit>
// averages each colour channel over block x block squares (so that the two
// renderers' antialiasing of an edge does not count) and fails when some
// square's averages differ by more than <limit> (0..255) in some channel.
// Prints the largest difference and where it is.
#include <QColor>
#include <QImage>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::array<double, 3> BlockMean(const QImage& image, int left, int top, int block) {
    std::array<double, 3> sum{};
    for (int y = top; y < top + block; ++y) {
        for (int x = left; x < left + block; ++x) {
            // Over white, as the picture shows on a light background.
            const QColor colour = image.pixelColor(x, y);
            const double alpha = colour.alphaF();
            sum[0] += colour.red() * alpha + 255 * (1 - alpha);
            sum[1] += colour.green() * alpha + 255 * (1 - alpha);
            sum[2] += colour.blue() * alpha + 255 * (1 - alpha);
        }
    }
    for (double& channel : sum) channel /= block * block;
    return sum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <a.png> <b.png> <block> <limit>\n", argv[0]);
        return 2;
    }
    const QImage a(QString::fromLocal8Bit(argv[1]));
    const QImage b(QString::fromLocal8Bit(argv[2]));
    const int block = std::atoi(argv[3]);
    const double limit = std::atof(argv[4]);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], a.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (a.size() != b.size() || block < 1 || a.width() % block != 0 || a.height() % block != 0) {
        std::fprintf(stderr, "%s: sizes %dx%d and %dx%d, block %d do not fit\n", argv[0], a.width(),
                     a.height(), b.width(), b.height(), block);
        return 2;
    }
    double worst = 0;
    int worstX = 0;
    int worstY = 0;
    for (int top = 0; top < a.height(); top += block) {
        for (int left = 0; left < a.width(); left += block) {
            const auto first = BlockMean(a, left, top, block);
            const auto second = BlockMean(b, left, top, block);
            for (int channel = 0; channel < 3; ++channel) {
                const double difference = std::abs(first[channel] - second[channel]);
                if (difference > worst) {
                    worst = difference;
                    worstX = left;
                    worstY = top;
                }
            }
        }
    }
    std::printf("largest difference %.1f (limit %.1f) in the %dx%d square at %d,%d\n", worst, limit,
                block, block, worstX, worstY);
    return worst <= limit ? 0 : 1;
}
