#pragma once
// The advertising service as the shell uses it. Phones would show real
// advertisements; the desktop service records and logs each call and shows
// nothing.
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void initialise(std::string_view interstitial_unit) = 0;
  virtual void load_interstitial() = 0;
  virtual void show_interstitial() = 0;
  virtual void add_banner(std::string_view unit, int size_kind, double x, double y) = 0;
  virtual double banner_width() const = 0;
  virtual double banner_height() const = 0;
  virtual void move_banner(double x, double y) = 0;
};

class DesktopAdService : public AdService {
 public:
  struct Call {
    std::string what;  // initialise, load, show, add_banner, move_banner
    std::string unit;
    int size_kind = 0;
    double x = 0, y = 0;
    bool operator==(const Call&) const = default;
  };
  // The banner a phone would show for size kind 1, so layout code that centres
  // it has real numbers to work with; nothing is drawn.
  static constexpr double kBannerW = 320, kBannerH = 50;

  explicit DesktopAdService(std::ostream* log = nullptr) : log_(log) {}
  void initialise(std::string_view interstitial_unit) override;
  void load_interstitial() override;
  void show_interstitial() override;
  void add_banner(std::string_view unit, int size_kind, double x, double y) override;
  double banner_width() const override { return banner_ ? kBannerW : 0; }
  double banner_height() const override { return banner_ ? kBannerH : 0; }
  void move_banner(double x, double y) override;

  const std::vector<Call>& calls() const { return calls_; }

 private:
  void record(Call c);
  std::ostream* log_;
  std::vector<Call> calls_;
  bool banner_ = false;
};

}  // namespace rt
