// A small HTTPS client for the web mail API: ordered headers, a form or a prepared body, one POST.
#pragma once

#include <map>
#include <string>

struct WebResult {
    int nStatus = 0;      // the HTTP status, 0 when none was received
    std::string strText;  // the response body, UTF-8, carriage returns dropped
};

class WebRequest {
public:
    void AddHeader(const std::wstring& strName, const std::wstring& strValue) {
        m_Headers[strName] = strValue;
    }
    void AddFormField(const std::wstring& strKey, const std::wstring& strValue) { m_Form[strKey] = strValue; }
    void SetBody(const std::string& strBody) { m_strBody = strBody; }
    WebResult Post(const std::wstring& strUrl) const;

    std::wstring BuildHeaderText() const;
    std::string BuildFormText() const;

private:
    std::map<std::wstring, std::wstring> m_Headers;
    std::map<std::wstring, std::wstring> m_Form;
    std::string m_strBody;
};

// "成功しました。" for status 200, else "失敗しました。" and " : <status>".
std::wstring FormatWebResult(const WebResult& result);
// Form encoding of a value's UTF-8 bytes: blank to "+", letters, digits and "_.-" kept, the rest %XX.
std::wstring UrlEncodeFormValue(const std::wstring& strText);
