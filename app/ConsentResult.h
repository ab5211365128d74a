#pragma once

namespace cv::mirandel
{

/** The answer the dialog hands back to the host product as the process exit code. */
enum ConsentResult
{
    AllowAll = 0,                  ///< online and offline collection allowed
    Refuse = 1,                    ///< no data collection
    AllowOnlineOnly = 2,           ///< online allowed, offline not allowed
    AllowWithoutOfflineChoice = 3  ///< online allowed; the offline choice was not offered
};

/** Exit status of a run that could not show the dialog at all (no display).
    It lies outside 0..3 on purpose: it carries no answer. */
constexpr int noDisplayExitStatus = 69;

/** The code of leaving without an answer (the close button, or a quit request
    from the system): a first-time user refuses, a returning user keeps the
    setting they already had.
*/
constexpr int dismissalCode (bool returningUser, bool offlineChoiceOffered, bool offlineEnabled) noexcept
{
    if (! returningUser)
        return Refuse;

    if (! offlineChoiceOffered)
        return AllowWithoutOfflineChoice;

    return offlineEnabled ? AllowAll : AllowOnlineOnly;
}

/** Ends the program with the given code: sets the application's return value
    and asks the running application to quit.
*/
void finishWithCode (int code);

} // namespace cv::mirandel
