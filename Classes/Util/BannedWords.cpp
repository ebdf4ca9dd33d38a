#include "Classes/Util/BannedWords.h"

#include <cctype>

namespace {

// Mind two things when adding an entry. It matches inside longer words, so a short English one
// censors innocent names. And an entry that begins with another entry switches that one off.

// clang-format off
constexpr const char* kExact[] = {
    "", "&", "{", "}", "Y", "GM", "Gm", "gM", "gm",
};

// Banned in lower case, in capitals, and with a capital first letter.
constexpr const char* kEnglish[] = {
    // Profanity, insults and slurs
    "fuck", "f*ck", "fuk u", "fvck", "phuck", "motherfucker", "shit", "sh1t", "bullshit", "bitch",
    "b1tch", "biatch", "bastard", "asshole", "arsehole", "asshat", "asswipe", "dumbass", "jackass",
    "cunt", "twat", "wanker", "dickhead", "cocksucker", "douchebag", "piss off", "bollocks", "slut",
    "whore", "skank", "retard", "kill yourself", "you suck", "your mom", "your mum", "nigger",
    "nigga", "n1gger", "faggot", "tranny", "shemale", "wetback", "towelhead", "raghead", "chinaman",
    "ching chong", "white power", "sieg heil", "neonazi", "neo-nazi", "ethnic cleansing",
    // Sexual terms
    "porn", "p0rn", "hentai", "blowjob", "handjob", "rimjob", "cumshot", "gangbang", "bukkake",
    "dildo", "penis", "vagina", "clitoris", "masturbat", "ejaculat", "orgasm", "anal sex",
    "oral sex", "sex chat", "sex cam", "sex slave", "sex tape", "nudes", "camgirl",
    "escort service", "prostitut", "brothel", "pedophil", "paedophil", "incest", "bestiality",
    "molest", "gang rape",
    // Scams, cheats, gambling, contraband and advertising
    "http://", "https://", "www.", ".com", ".net", ".org", ".cn", "free diamonds", "free gems",
    "cheap gold", "buy gold", "gold for sale", "sell account", "account for sale", "power leveling",
    "cheat engine", "hack tool", "private server", "click here", "add me on", "send password",
    "you have won", "you won a prize", "wire transfer", "double your money", "online casino",
    "sports betting", "fake id", "fake passport", "counterfeit", "money laundering", "cocaine",
    "methamphetamine", "fentanyl", "buy drugs", "guns for sale", "hitman for hire",
    // Words that pose as the game's staff
    "admin", "moderator", "game master", "gamemaster", "sysop", "system message", "system notice",
    "announcement", "official staff", "support team", "customer service", "dev team",
};

// Each group in simplified, then in traditional characters.
constexpr const char* kChinese[] = {
    // Profanity, insults and slurs
    "操你", "肏", "草你妈", "草泥马", "日你妈", "干你娘", "干你妈", "去你妈", "你妈的", "他妈的",
    "她妈的", "妈了个", "你妈逼", "你妈死", "尼玛的", "傻逼", "傻屄", "傻B", "傻b", "煞笔", "沙比",
    "二逼", "装逼", "贱人", "贱货", "贱种", "婊子", "骚货", "荡妇", "淫妇", "王八蛋", "龟儿子",
    "狗日的", "狗娘养", "狗杂种", "杂种", "畜生", "混账东西", "脑残", "智障", "弱智", "白痴",
    "去死吧", "死全家", "全家死光", "断子绝孙", "吃屎", "屌", "屄", "鸡巴", "鸡掰", "机掰", "扑街",
    "冚家铲", "黑鬼", "支那", "小日本", "日本鬼子", "高丽棒子", "洋鬼子", "死基佬", "死人妖",
    "纳粹万岁", "种族清洗",
    "草你媽", "草泥馬", "日你媽", "幹你孃", "幹你媽", "去你媽", "你媽的", "他媽的", "她媽的",
    "媽了個", "你媽逼", "你媽死", "尼瑪的", "煞筆", "裝逼", "賤人", "賤貨", "賤種", "騷貨", "蕩婦",
    "淫婦", "龜兒子", "狗娘養", "狗雜種", "雜種", "混賬東西", "腦殘", "斷子絕孫", "雞巴", "雞掰",
    "機掰", "撲街", "冚家鏟", "高麗棒子", "納粹萬歲", "種族清洗",
    // Sexual terms
    "色情", "情色", "黄片", "黄色网站", "成人电影", "成人网站", "三级片", "裸聊", "裸照", "约炮",
    "一夜情", "援交", "卖淫", "嫖娼", "招妓", "妓女", "妓院", "找小姐", "上门服务", "特殊服务",
    "包夜", "做爱", "性交", "口交", "肛交", "性爱", "性奴", "群交", "手淫", "自慰", "打飞机",
    "射精", "精液", "阴茎", "阴道", "阴唇", "龟头", "强奸", "轮奸", "迷奸", "诱奸", "乱伦", "恋童",
    "兽交", "淫乱", "淫荡", "春药", "催情",
    "黃片", "黃色網站", "成人電影", "成人網站", "三級片", "約炮", "賣淫", "上門服務", "特殊服務",
    "做愛", "性愛", "打飛機", "陰莖", "陰道", "陰唇", "龜頭", "強姦", "輪姦", "迷姦", "誘姦",
    "亂倫", "戀童", "獸交", "淫亂", "淫蕩", "春藥",
    // Scams, cheats, gambling, contraband and advertising
    "外挂", "私服", "破解版", "修改器", "刷钻石", "刷金币", "免费钻石", "低价钻石", "低价金币",
    "出售金币", "出售账号", "收购账号", "账号交易", "卖号", "盗号", "代练", "代充", "充值返利",
    "加群", "加好友领", "扫码领取", "点击链接", "恭喜中奖", "中奖通知", "领奖网址", "索要密码",
    "银行卡号", "汇款", "刷单", "兼职日结", "网络兼职", "传销", "高利贷", "无抵押贷款",
    "信用卡套现", "洗钱", "假币", "假钞", "办证", "假证", "假文凭", "代开发票", "代考", "考试答案",
    "枪手代写", "删帖", "刷票", "水军", "黑客接单", "木马程序", "窃听器", "监听手机", "针孔摄像",
    "卖肾", "器官买卖", "代孕", "赌博", "赌场", "赌球", "博彩", "六合彩", "百家乐", "老虎机",
    "毒品", "贩毒", "吸毒", "冰毒", "海洛因", "可卡因", "摇头丸", "大麻", "鸦片", "迷药",
    "出售枪支", "枪支弹药", "仿真枪", "气枪", "军火", "炸药配方", "自制炸弹", "雷管", "雇凶",
    "职业杀手", "恐怖袭击",
    "外掛", "刷鑽石", "刷金幣", "免費鑽石", "低價鑽石", "低價金幣", "出售金幣", "出售賬號",
    "收購賬號", "賬號交易", "賣號", "盜號", "代練", "加好友領", "掃碼領取", "點擊鏈接", "恭喜中獎",
    "中獎通知", "領獎網址", "索要密碼", "銀行卡號", "匯款", "刷單", "兼職日結", "網絡兼職", "傳銷",
    "高利貸", "無抵押貸款", "信用卡套現", "洗錢", "假幣", "假鈔", "辦證", "假證", "假文憑",
    "代開發票", "考試答案", "槍手代寫", "刪帖", "水軍", "黑客接單", "木馬程序", "竊聽器",
    "監聽手機", "針孔攝像", "賣腎", "器官買賣", "賭博", "賭場", "賭球", "百家樂", "老虎機", "販毒",
    "搖頭丸", "鴉片", "迷藥", "出售槍支", "槍支彈藥", "仿真槍", "氣槍", "軍火", "炸藥配方",
    "自製炸彈", "僱兇", "職業殺手", "恐怖襲擊", "出售帳號", "網路兼職",
    // Words that pose as the game's staff
    "管理员", "管理者", "客服", "官方", "系统", "公告", "服务器", "客户端", "测试员", "测试人员",
    "工作人员", "运营团队", "开发组", "巡查员", "版主", "游戏管理",
    "管理員", "系統", "服務器", "客戶端", "測試員", "測試人員", "工作人員", "運營團隊", "開發組",
    "巡查員", "遊戲管理", "伺服器",
};
// clang-format on

char ToUpper(char letter) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

}  // namespace

std::vector<std::string> BannedWords() {
  std::vector<std::string> words(std::begin(kExact), std::end(kExact));
  words.insert(words.end(), std::begin(kChinese), std::end(kChinese));
  for (std::string word : kEnglish) {
    words.push_back(word);
    word.front() = ToUpper(word.front());
    words.push_back(word);
    for (char& letter : word) letter = ToUpper(letter);
    words.push_back(word);
  }
  return words;
}
