#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace rt {

constexpr int kKeys = 256;
constexpr int kButtons = 9;   // gamepad buttons 1-8 (0 unused)
constexpr int kTouchDevices = 4;
constexpr double kScreenW = 960, kScreenH = 640;

// Gamepad directions as seen by stick_held.
enum StickDir { kStickLeft = 0, kStickRight = 1, kStickUp = 2, kStickDown = 3, kStickDirs = 4 };

namespace key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Escape = 27;
constexpr int Space = 32, Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Num0 = 48, A = 65, Z = 90, Numpad0 = 96, F1 = 112;
constexpr int letter(char c) { return 'A' + (c >= 'a' ? c - 'a' : c - 'A'); }
constexpr int digit(int d) { return Num0 + d; }
}  // namespace key

// How the 960 by 640 screen layer sits in a window: scaled to fit, centred.
struct Letterbox {
  double scale = 1, off_x = 0, off_y = 0;
  static Letterbox fit(double window_w, double window_h, double w = kScreenW, double h = kScreenH);
  void to_layer(double wx, double wy, double& lx, double& ly) const {
    lx = (wx - off_x) / scale;
    ly = (wy - off_y) / scale;
  }
  void to_window(double lx, double ly, double& wx, double& wy) const {
    wx = lx * scale + off_x;
    wy = ly * scale + off_y;
  }
};

// How a view sits on the screen layer: one of (nearly) the layer's shape
// fills it exactly; any other is scaled to fit and centred. Renderer and
// pointer mapping both use this, so a press lands on what is shown.
struct ViewFit {
  double sx = 1, sy = 1, ox = 0, oy = 0;  // layer = (room - view origin) * s + o
  static ViewFit of(double view_w, double view_h);
};

struct TouchRect {
  uint64_t owner = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen layer, half-open
  int key = 0;
};

// Input as the frame sees it. Sources (keyboard, touch, gamepad, pointer) are
// fed between frames; update() then derives held, pressed and released for
// the frame, so every handler of one frame sees the same state.
class InputState {
 public:
  // ---- sources ----
  void key_down(int code);
  void key_up(int code);
  void button_down(int b);
  void button_up(int b);
  void stick(int dir, bool down);
  void touch(int device, bool down, double raw_x, double raw_y);
  void set_window_size(double w, double h);
  void click(double layer_x, double layer_y);  // a pointer press on the screen layer
  void release_all();

  // Touch rectangles act as keys. A registration replaces the owner's earlier one.
  void register_touch_rect(uint64_t owner, double x1, double y1, double x2, double y2, int key);
  void remove_touch_rects_of(uint64_t owner_instance_id);  // every sub-owner of an instance
  void clear_touch_rects() { rects_.clear(); }
  const std::vector<TouchRect>& touch_rects() const { return rects_; }
  static uint64_t owner_key(int64_t instance_id, int n) {
    return (static_cast<uint64_t>(instance_id) << 8) | static_cast<uint64_t>(n & 0xFF);
  }

  // A key alias: while `from` is held, `to` is held too.
  void alias(int from, int to);
  void clear_aliases() { aliases_.clear(); }

  // ---- the frame's view ----
  void update();
  bool held(int k) const { return ok(k) && held_[static_cast<std::size_t>(k)]; }
  bool pressed(int k) const { return ok(k) && pressed_[static_cast<std::size_t>(k)]; }
  bool released(int k) const { return ok(k) && released_[static_cast<std::size_t>(k)]; }
  bool button_held(int b) const { return okb(b) && bheld_[static_cast<std::size_t>(b)]; }
  bool button_pressed(int b) const { return okb(b) && bpressed_[static_cast<std::size_t>(b)]; }
  bool button_released(int b) const { return okb(b) && breleased_[static_cast<std::size_t>(b)]; }
  bool stick_held(int d) const { return d >= 0 && d < kStickDirs && sheld_[static_cast<std::size_t>(d)]; }
  bool any_key_held() const;

  bool touch_down(int d) const { return okd(d) && touches_[static_cast<std::size_t>(d)].down; }
  double touch_raw_x(int d) const { return okd(d) ? touches_[static_cast<std::size_t>(d)].x : 0; }
  double touch_raw_y(int d) const { return okd(d) ? touches_[static_cast<std::size_t>(d)].y : 0; }
  // A device went down or up since the last frame (both, for a tap between two frames).
  bool touch_pressed(int d) const { return okd(d) && tpressed_[static_cast<std::size_t>(d)]; }
  bool touch_released(int d) const { return okd(d) && treleased_[static_cast<std::size_t>(d)]; }
  double window_w() const { return window_w_; }
  double window_h() const { return window_h_; }
  const Letterbox& letterbox() const { return letterbox_; }
  // Pointer presses of this frame, on the screen layer.
  struct Point {
    double x, y;
  };
  const std::vector<Point>& clicks() const { return frame_clicks_; }

 private:
  static bool ok(int k) { return k >= 0 && k < kKeys; }
  static bool okb(int b) { return b >= 1 && b < kButtons; }
  static bool okd(int d) { return d >= 0 && d < kTouchDevices; }
  struct Touch {
    bool down = false;
    double x = 0, y = 0;
    bool went_down = false, went_up = false;  // since the last update()
  };
  std::array<bool, kKeys> kb_{}, kb_tap_{}, held_{}, pressed_{}, released_{};
  std::array<bool, kButtons> bsrc_{}, btap_{}, bheld_{}, bpressed_{}, breleased_{};
  std::array<bool, kStickDirs> ssrc_{}, sheld_{};
  std::array<Touch, kTouchDevices> touches_{};
  std::array<bool, kTouchDevices> tpressed_{}, treleased_{};
  std::vector<TouchRect> rects_;
  std::vector<std::pair<int, int>> aliases_;
  std::vector<Point> clicks_, frame_clicks_;
  double window_w_ = kScreenW, window_h_ = kScreenH;
  Letterbox letterbox_;
};

}  // namespace rt
