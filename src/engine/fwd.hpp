// The names of the engine's classes, for a header that only refers to them by reference or pointer. A file that
// calls into one, or holds one by value, includes its own header.
#pragma once

namespace engine {

// The app and its services, in the order in which `Engine` makes them.
class Engine;
struct EngineConfig;
struct Viewport;
class Console;
class ErrorBoundary;
class Clock;
class Random;
class Runtime;
class Sensors;
class Files;
class NativeModules;
class Http;
class Textures;
class Fonts;
class Audio;
class MediaPlayer;
class Timers;
class Transitions;
class Stage;
class Scenes;
class Alerts;
class TextBoxes;
class UrlOpener;
class RatingPopup;
class Reminders;
class SocialNetwork;

// What the app is told at the start.
struct ContentConfig;
struct Directories;
struct Device;
class BuildSettings;

// The display tree.
class Tracked;
class DisplayObject;
class Group;
class Shape;
class Image;
class Sprite;
class Rect;
class RoundedRect;
class Text;
class TextBox;
struct TextInputEvent;
class Scene;
class Skeleton;
struct SkeletonData;

// Pictures, letters and sounds.
class Texture;
struct TextureFill;
struct Bitmap;
class ImageSheet;
class Font;
class Sound;
class Voice;
class Mixer;

// Events, messages and the native side.
struct FrameEvent;
struct TouchEvent;
struct KeyEvent;
struct HttpRequest;
struct HttpResponse;
struct Alert;
class NativeModule;
class WebPage;

} // namespace engine
