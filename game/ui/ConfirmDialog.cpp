/*
 * Fills a confirmation dialog with its question and passes the answer to the asker at most once.
 * SetRewardContent must come before Report, which does nothing without a callback.
 */
#include "ui/ConfirmDialog.hpp"

#include "engine/core/GameObject.hpp"

void ConfirmDialog::FindTexts() {
    textTitle = FindObject("textTitle").GetComponent<eng::GUIText>();
    textReward = FindObject("textReward").GetComponent<eng::GUIText>();
}

void ConfirmDialog::SetRewardContent(const std::string& strTitle, int reward, int taskIndex,
                                     IRewardCallBack* callback) {
    Init();
    if (textTitle) textTitle->SetText(strTitle);
    if (textReward) textReward->SetText(std::to_string(reward));
    m_callback = callback;
    // Tells a scene object, whose handle shows when it is gone, from a plain callback. Without the
    // flag, Report would take a plain callback's empty handle for a destroyed screen.
    auto* behaviour = dynamic_cast<eng::Behaviour*>(callback);
    m_callbackIsObject = behaviour != nullptr;
    m_callbackAlive = behaviour;
    OnContent(taskIndex);
}

void ConfirmDialog::Report(int item) {
    if (!m_callback || (m_callbackIsObject && !m_callbackAlive)) return;
    IRewardCallBack* callback = m_callback;
    m_callback = nullptr; // one report per question: a second OK pays nothing
    callback->SaveRewardData(item);
}
