/*
 * Checks dismissalCode on seven combinations of the returning, offered and offline flags. In these
 * cases a user who is not returning gets Refuse. A returning user gets AllowWithoutOfflineChoice
 * when no offline choice was offered. Otherwise the offline flag picks AllowAll or
 * AllowOnlineOnly.
 */
#include "app/ConsentResult.h"

#include <gtest/gtest.h>

using namespace cv::mirandel;

TEST (DismissalCode, FollowsTheCloseButtonRule)
{
    struct Case
    {
        bool returning, offered, offlineEnabled;
        int code;
    };

    const Case cases[] = {
        { false, true, false, Refuse },
        { false, true, true, Refuse },
        { false, false, true, Refuse },
        { true, false, true, AllowWithoutOfflineChoice },
        { true, false, false, AllowWithoutOfflineChoice },
        { true, true, true, AllowAll },
        { true, true, false, AllowOnlineOnly },
    };

    // The streamed flags name the failing row, since the rows have no names.
    for (const auto& c : cases)
        EXPECT_EQ (dismissalCode (c.returning, c.offered, c.offlineEnabled), c.code)
            << c.returning << c.offered << c.offlineEnabled;
}
