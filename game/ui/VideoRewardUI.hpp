#pragma once
// The thanks for a watched video ("UI/VideoRewardUI"). The bridge has already paid the coins when the
// host reported the video closed (Platform::VideoClosed), so quitting here loses nothing; OK closes the
// dialog and refreshes the coins of the screen below.
#include "ui/UI_Logic.hpp"

class VideoRewardUI : public UI_Logic {
public:
    static constexpr float kCloseDelay = 0.1f;
    VideoRewardUI();
    void findTransform() override;
    void commonClickButton(BaseButton& button) override;

private:
    void Close();
    bool m_closing = false;
};
