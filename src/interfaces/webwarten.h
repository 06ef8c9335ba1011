#pragma once
// IWebWarten: the caller's side of a web request that runs on a thread of its
// own. While the exchange is under way the calling thread asks it every few
// hundredths of a second, so that its window stays live, shows how far the
// request got and can stop it.

class IWebWarten {
public:
    virtual ~IWebWarten() = default;
    // `prozent`: the share of the body sent so far (0..100), -1 while the
    // request waits without a share to show. Returns true once the request
    // is to stop; it then ends within a second and its reply is not used.
    virtual bool WebWarten(int prozent) = 0;
};
