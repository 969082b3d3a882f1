#pragma once

#include "ui/controls/controloption.h"

namespace gx::ui
{

class TGxProjectKindRule;

// What a container or a rule needs of a field: read and set its options and have it show them.
class IGxFormCtrl
{
public:
    virtual ~IGxFormCtrl() = default;
    virtual TGxControlOptions ControlOptions() const = 0;
    virtual void SetControlOptions(TGxControlOptions options) = 0;
    virtual TGxControlOption ControlOptionByAncestors() const = 0;
    virtual void SetControlOptionByAncestors(TGxControlOption option) = 0;
    virtual void UpdateVisual() = 0;
};

// The option fields every field and caption shares, with the Boolean view of each option.
class TGxFormCtrlOptions : public IGxFormCtrl
{
public:
    TGxFormCtrlOptions() = default;
    ~TGxFormCtrlOptions() override;
    TGxFormCtrlOptions(const TGxFormCtrlOptions &) = delete;
    TGxFormCtrlOptions &operator=(const TGxFormCtrlOptions &) = delete;

    TGxControlOptions ControlOptions() const override { return FControlOptions; }
    // Nothing happens when the set is unchanged; otherwise the look is applied again.
    void SetControlOptions(TGxControlOptions options) override;
    TGxControlOption ControlOptionByAncestors() const override { return FControlOptionByAncestors; }
    void SetControlOptionByAncestors(TGxControlOption option) override { FControlOptionByAncestors = option; }

    bool ControlOptionInexistant() const { return has(TGxControlOption::coInexistant); }
    void SetControlOptionInexistant(bool on) { setMember(TGxControlOption::coInexistant, on); }
    bool ControlOptionHidden() const { return has(TGxControlOption::coHidden); }
    void SetControlOptionHidden(bool on) { setMember(TGxControlOption::coHidden, on); }
    bool ControlOptionFreezed() const { return has(TGxControlOption::coFreezed); }
    void SetControlOptionFreezed(bool on) { setMember(TGxControlOption::coFreezed, on); }
    bool ControlOptionNotUsed() const { return has(TGxControlOption::coNotUsed); }
    void SetControlOptionNotUsed(bool on) { setMember(TGxControlOption::coNotUsed, on); }
    bool ControlOptionPrescribed() const { return has(TGxControlOption::coPrescribed); }
    void SetControlOptionPrescribed(bool on) { setMember(TGxControlOption::coPrescribed, on); }
    bool ControlOptionComputed() const { return has(TGxControlOption::coComputed); }
    void SetControlOptionComputed(bool on) { setMember(TGxControlOption::coComputed, on); }

    TGxProjectKindRule *ProjectRule() const { return FProjectRule; }
    // Leaves the former rule's dependants and joins those of the new one.
    void SetProjectRule(TGxProjectKindRule *rule);

protected:
    // The option the field shows, from its set, its container's option and its rule.
    TGxControlOption ResolveOwnOption(TGxControlOptions excluded = {}) const;
    // Runs after a new set is stored and before the look is applied again.
    virtual void ControlOptionsAssigned() {}

private:
    friend class TGxProjectKindRule;

    bool has(TGxControlOption option) const { return FControlOptions.contains(option); }
    void setMember(TGxControlOption option, bool on);

    TGxControlOptions FControlOptions;
    TGxControlOption FControlOptionByAncestors = TGxControlOption::coUndefined;
    TGxProjectKindRule *FProjectRule = nullptr;
};

} // namespace gx::ui
