// The names of the library's classes, for a header that only refers to them by reference or pointer. A file that
// calls into one, or holds one by value, includes its own header.
#pragma once

namespace rk {

// The library and its services, in the order in which `RKLibrary` makes them.
class RKLibrary;
struct LibraryConfig;
struct RKConfig;
class RKRequire;
struct RKScreenDimensions;
struct Platform;
class RKNotification;
class RKTimer;
struct GameObjectServices;
struct ContentServices;
class RKUtil;
class Sheets;
class RKLoadingScreen;
class WidgetLibrary;
class RKTransitionImproved;
struct StyleServices;
class RKStyle;
class SkeletonServices;
class RKUI;
class RKMapScroll;
class RKBigMapScroll;
class RKAnalytics;
class RKTableToFile;
class RKSettingsFile;
class RKVersion;
class RKLogger;
class RKNativeInfo;
class RKRating;
class RKCredits;
struct AdServices;
class RKAds;
class RKMoreGames;
class RKAudio;
class RKRegister;
class RKProducts;
class RKShop;
class RKDebug;
class RKBackKeyListeners;
class RKPromo;
class RKTagsManager;
class RKFB;
class RKFBService;
class RKGooglePlus;
class RKLocalNotifications;

// What screens and objects are made of.
class RKGameObject;
class RKContent;
class RKContentStack;
class RKPausableTimer;
class RKSkeleton;
class RKStage;
class RKScrollList;
class RKStateButton;
class StyledText;
struct StyleSheet;
struct ImageDescriptor;
struct SpriteSheet;
struct LoadedSheet;

} // namespace rk
