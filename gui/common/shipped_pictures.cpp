#include "common/shipped_pictures.h"

#include "paths/file_path.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace haldrix {

QPixmap pictureFile(const std::string& path)
{
    // Read by its bytes: the toolkit names files by a text, which cannot name every folder.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    QPixmap picture;
    if (file.good() || file.eof())
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<uint>(bytes.size()));
    return picture;
}

QPixmap ShippedPictures::picture(const std::string& name)
{
    const auto known = read_.find(name);
    if (known != read_.end())
        return known->second;
    const QPixmap picture = pictureFile(paths::appFile(appPath_, "\\Images\\" + name));
    read_.emplace(name, picture);
    return picture;
}

std::vector<std::string> ShippedPictures::missing() const
{
    std::vector<std::string> names;
    for (const auto& [name, picture] : read_)
        if (picture.isNull())
            names.push_back(name);
    return names;
}

StripAnimation::StripAnimation(const QPixmap& strip, int frameCount, QWidget* parent) : QLabel(parent)
{
    if (!strip.isNull() && frameCount > 0) {
        const int width = strip.width() / frameCount;
        for (int i = 0; i < frameCount; ++i)
            frames_.push_back(strip.copy(i * width, 0, width, strip.height()));
        setFixedSize(width, strip.height());
    }
    connect(&timer_, &QTimer::timeout, this, [this] { showFrame((current_ + 1) % std::max<qsizetype>(1, frames_.size())); });
    showFrame(0);
}

void StripAnimation::showFrame(int frame)
{
    if (frame < 0 || frame >= frames_.size())
        return;
    current_ = frame;
    setPixmap(frames_[frame]);
}

void StripAnimation::play(int intervalMs)
{
    timer_.start(intervalMs);
}

void StripAnimation::stop()
{
    timer_.stop();
}

}  // namespace haldrix
