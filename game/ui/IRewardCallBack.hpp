#pragma once
// How a confirmation dialog reports a confirmed choice to the screen that asked.
class IRewardCallBack {
public:
    virtual ~IRewardCallBack() = default;
    virtual void SaveRewardData(int item) = 0;
};
