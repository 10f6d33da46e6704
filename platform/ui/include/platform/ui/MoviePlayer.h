#pragma once
// CMoviePlayer: the movie area of the guidance wizards, a child window that plays a movie file
// (looping or not, stretched to the area or not) or shows a still picture. Without a working
// decoder a movie reports failure (IsFailed) and the wizard goes on without it.
#include <memory>
#include <string>

#include "platform/ui/Wnd.h"

struct MoviePlayerImpl;

class CMoviePlayer {
public:
    CMoviePlayer();
    ~CMoviePlayer();
    CMoviePlayer(const CMoviePlayer&) = delete;
    CMoviePlayer& operator=(const CMoviePlayer&) = delete;

    BOOL Create(CWnd* pParent, const CRect& rect);  // FALSE when the parent has no window
    void Destroy();
    bool IsCreated() const;

    // Sets what plays next; a still picture (.png, .jpg, .bmp) is shown at once. FALSE when the file
    // does not exist.
    BOOL SetUrl(const std::string& path);
    void SetLoop(bool bLoop);
    void SetStretchToFit(bool bStretch);
    void Play();
    void Stop();
    void Close();  // stops and forgets the file
    bool IsPlaying() const;
    bool IsShowingStill() const;
    bool IsFailed() const;  // the last movie could not be played
    std::string GetUrl() const;
    CRect GetRect() const;  // the movie area in the parent's client coordinates; empty before Create

private:
    std::unique_ptr<MoviePlayerImpl> m_p;
};
