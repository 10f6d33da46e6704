// The movie area: one label that shows a still picture or the frames a QMediaPlayer decodes into a
// video sink, scaled to the whole area. (A video widget draws outside the widget tree: black in a
// grab and in an offscreen session.)
#include "platform/ui/MoviePlayer.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QLabel>
#include <QMediaPlayer>
#include <QPixmap>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include "WndImpl.h"

// The label, sink, player and audio output are Qt children of host and die with it, so these raw
// pointers hold only while host is alive. IsCreated tests that through the QPointer.
struct MoviePlayerImpl {
    QPointer<QWidget> host;
    QLabel* still = nullptr;
    QVideoSink* sink = nullptr;
    QMediaPlayer* player = nullptr;
    QAudioOutput* audio = nullptr;
    std::string url;
    bool loop = false;
    bool stretch = true;
    bool showingStill = false;
    bool failed = false;
    // Kept at its original size, so that each change of stretch mode scales from the source and
    // not from an already scaled copy.
    QPixmap picture;

    // Scaled to the host's size: the label's own size is not laid out yet when the first picture comes.
    void ShowPicture() {
        if (!still || !host || picture.isNull()) return;
        // With the aspect ratio kept, a 400x200 picture in a 200x200 host becomes 200x100, and the
        // label's alignment centres it.
        still->setPixmap(picture.scaled(host->size(), stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
    }
};

CMoviePlayer::CMoviePlayer() = default;
CMoviePlayer::~CMoviePlayer() { Destroy(); }

BOOL CMoviePlayer::Create(CWnd* pParent, const CRect& rect) {
    // An earlier player is torn down first, so it is gone even if this call then fails for lack of
    // a parent widget.
    Destroy();
    WndImpl* p = pParent ? WndFramework::Get(pParent->GetSafeHwnd()) : nullptr;
    if (!p || !p->widget) return FALSE;
    m_p = std::make_unique<MoviePlayerImpl>();
    auto* host = new QWidget(p->widget);
    host->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    host->setAccessibleName(QStringLiteral("movie"));
    m_p->host = host;
    m_p->still = new QLabel(host);
    m_p->still->setGeometry(0, 0, rect.Width(), rect.Height());
    m_p->still->setAlignment(Qt::AlignCenter);
    m_p->player = new QMediaPlayer(host);
    m_p->audio = new QAudioOutput(host);
    m_p->player->setAudioOutput(m_p->audio);
    m_p->sink = new QVideoSink(host);
    m_p->player->setVideoOutput(m_p->sink);
    MoviePlayerImpl* impl = m_p.get();
    // The lambdas hold a bare pointer to the impl. Having host as their context object ends the
    // connections when host is deleted.
    QObject::connect(m_p->sink, &QVideoSink::videoFrameChanged, host, [impl](const QVideoFrame& frame) {
        // A frame that arrives after a switch to a still must not overwrite the picture.
        if (impl->showingStill || !frame.isValid()) return;
        const QImage image = frame.toImage();
        if (image.isNull()) return;
        impl->picture = QPixmap::fromImage(image);
        impl->ShowPicture();
    });
    QObject::connect(m_p->player, &QMediaPlayer::errorOccurred, host,
                     [impl](QMediaPlayer::Error e, const QString&) {
                         if (e != QMediaPlayer::NoError) impl->failed = true;
                     });
    host->show();
    return TRUE;
}

void CMoviePlayer::Destroy() {
    if (!m_p) return;
    if (m_p->player) m_p->player->stop();
    // Host goes before the impl, because the connected lambdas use the impl for as long as host
    // exists.
    if (m_p->host) delete m_p->host.data();
    m_p.reset();
}

bool CMoviePlayer::IsCreated() const { return m_p && m_p->host; }

BOOL CMoviePlayer::SetUrl(const std::string& path) {
    if (!IsCreated()) return FALSE;
    const QFileInfo fi(Q(path));
    // A missing file is refused before anything changes, so the current movie or still stays.
    if (!fi.isFile()) return FALSE;
    m_p->url = path;
    m_p->failed = false;
    const QString ext = fi.suffix().toLower();
    // The lower-cased suffix alone decides: "A.PNG" is loaded as a picture, and a gif shows a
    // single image without going through the player.
    if (ext == "png" || ext == "jpg" || ext == "jpeg" || ext == "bmp" || ext == "gif") {
        m_p->player->stop();
        if (!m_p->picture.load(fi.absoluteFilePath())) {
            m_p->failed = true;
            return FALSE;
        }
        m_p->showingStill = true;
        m_p->ShowPicture();
        return TRUE;
    }
    m_p->showingStill = false;
    // Without this, SetStretchToFit called before the first frame would bring the previous picture
    // back.
    m_p->picture = QPixmap();
    m_p->still->clear();
    m_p->player->setSource(QUrl::fromLocalFile(fi.absoluteFilePath()));
    m_p->player->setLoops(m_p->loop ? QMediaPlayer::Infinite : 1);
    // TRUE only means that the source was set. Playback trouble shows up in IsFailed, either here
    // or later through errorOccurred.
    if (!m_p->player->isAvailable()) m_p->failed = true;
    return TRUE;
}

void CMoviePlayer::SetLoop(bool bLoop) {
    if (!IsCreated()) return;
    // Remembered as well as applied, since SetUrl sets the loop count again for each new movie.
    m_p->loop = bLoop;
    m_p->player->setLoops(bLoop ? QMediaPlayer::Infinite : 1);
}

void CMoviePlayer::SetStretchToFit(bool bStretch) {
    if (!IsCreated()) return;
    m_p->stretch = bStretch;
    m_p->ShowPicture();
}

void CMoviePlayer::Play() {
    // A failure blocks playing until the next SetUrl that finds its file, or a new Create.
    if (IsCreated() && !m_p->showingStill && !m_p->url.empty() && !m_p->failed) m_p->player->play();
}

void CMoviePlayer::Stop() {
    if (IsCreated()) m_p->player->stop();
}

// Empties the area but keeps the widgets and the loop and stretch settings, so SetUrl can follow
// without another Create.
void CMoviePlayer::Close() {
    if (!IsCreated()) return;
    m_p->player->stop();
    m_p->player->setSource(QUrl());
    m_p->still->clear();
    m_p->picture = QPixmap();
    m_p->showingStill = false;
    m_p->url.clear();
}

bool CMoviePlayer::IsPlaying() const {
    return IsCreated() && m_p->player->playbackState() == QMediaPlayer::PlayingState;
}
bool CMoviePlayer::IsShowingStill() const { return IsCreated() && m_p->showingStill; }
bool CMoviePlayer::IsFailed() const { return IsCreated() && m_p->failed; }
std::string CMoviePlayer::GetUrl() const { return IsCreated() ? m_p->url : std::string(); }

CRect CMoviePlayer::GetRect() const {
    if (!IsCreated()) return CRect();
    const QRect r = m_p->host->geometry();
    // QRect::right() is left + width - 1, while CRect takes the edge past the last pixel: left 10
    // and width 100 give 110, not 109.
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}
