// What a page asks of the panel that holds it.
#pragma once

class IPageHost {
public:
    virtual ~IPageHost() = default;
    // Redraws the attention marks of the panel's tabs after a page's state changed.
    virtual void UpdateTabAttention() = 0;

protected:
    IPageHost() = default;
    IPageHost(const IPageHost&) = default;
    IPageHost& operator=(const IPageHost&) = default;
};
