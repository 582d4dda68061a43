#pragma once
// The forms' pictures, shipped as PNG files in the application folder's "Images" folder, and
// the animations drawn from a strip of frames.
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

namespace haldrix {

// The picture in the file at `path`, a path as the file system's bytes (a folder named in Latin-1
// included); a null pixmap when it cannot be read.
QPixmap pictureFile(const std::string& path);

// The pictures of one application folder, each read once.
class ShippedPictures {
public:
    explicit ShippedPictures(std::string appPath) : appPath_(std::move(appPath)) {}
    // The picture "<appPath>/Images/<name>"; a null pixmap when it cannot be read.
    QPixmap picture(const std::string& name);
    // The names of the pictures asked for that could not be read.
    std::vector<std::string> missing() const;

private:
    std::string appPath_;
    std::map<std::string, QPixmap> read_;
};

// A label showing one frame of a picture strip (frames of equal width side by side) at a time.
class StripAnimation : public QLabel {
    Q_OBJECT
public:
    StripAnimation(const QPixmap& strip, int frameCount, QWidget* parent = nullptr);
    void showFrame(int frame);
    int frameCount() const { return frames_.size(); }
    // Runs through the frames, one every `intervalMs`.
    void play(int intervalMs);
    void stop();

private:
    QList<QPixmap> frames_;
    QTimer timer_;
    int current_ = 0;
};

}  // namespace haldrix
