/*
 * Fixed component ID strings for the dialog's controls, each passed to setComponentID so UI tests
 * can look a control up by it. Renaming a string breaks whatever searches for it, and several
 * strings don't match the variable that holds them.
 */
#pragma once

/** The fixed component IDs of the dialog's controls, by which UI tests find them. */
namespace cv::mirandel::componentIds
{
inline constexpr const char* closeButton = "Mirandel.CloseButton";
// The string says MenuButton, although the control is a menu item.
inline constexpr const char* consentMenuItem = "Mirandel.ConsentMenuButton";
inline constexpr const char* preferencesMenuItem = "Mirandel.PreferencesMenuButton";
inline constexpr const char* detailsMenuItem = "Mirandel.DetailsMenuItem";
// The ID says AllowAll even when the button shows the plain allow label and returns
// AllowWithoutOfflineChoice; it stays the same in both cases.
inline constexpr const char* primaryButton = "Mirandel.AllowAllButton";
inline constexpr const char* customizeButton = "Mirandel.CustomizeButton";
inline constexpr const char* allowSelectionButton = "Mirandel.AllowSelectionButton";
// The ID keeps DenyAndAbort while the code calls this the refuse button; tests match the string,
// not the name.
inline constexpr const char* refuseButton = "Mirandel.DenyAndAbortButton";
inline constexpr const char* privacyPolicyLink = "Mirandel.Consent.PrivacyPolicyButton";
inline constexpr const char* offlineToggle = "Mirandel.Preferences.OfflineTickbox";
inline constexpr const char* onlineToggle = "Mirandel.Preferences.OnlineTickbox";
inline constexpr const char* seeMoreOnlineLink = "Mirandel.Preferences.SeeMoreOnlineButton";
inline constexpr const char* seeMoreOfflineLink = "Mirandel.Preferences.SeeMoreOfflineButton";
inline constexpr const char* dataCollectionExpander = "Mirandel.Details.DataCollection";
inline constexpr const char* legalStatementExpander = "Mirandel.Details.LegalStatement";
} // namespace cv::mirandel::componentIds
