#pragma once
// The toolbars as LeistenBaumText writes them.

// clang-format off
inline constexpr const char* kLeistenBaumErwartet = R"baum(layout 128: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 30284 | 57664
layout 272: 30103 30104 30108 | 30166 30186 30092 30144
layout 273: 30075 30076 30078 30079 30080 | 30170 30153 30168 30096
layout 274: 30131 30231
layout 275: 35186 35187 35188 35189 35190 35191 35192 35193 35194 35195 35196 35197 35198 35203 35185 30021 30022 30024 30025 30027 30028 30032 30033 30035 30065 30075 30076 30078 30079
layout 276: 30000 30003 30002 30001 | 30125 | 57607 57609 | 57664
layout 277: 30282
layout 1017: 31000 31001 31002 | 31003 31004 31005 | 31068 32090
layout 5105: 31093 31094 31095 31096 | 35265 35266 35267 35268 35269 35270 35271 35272 35273
layout 1110: 31095 31093 31094 31096 | 31089
layout 5087: 32068 35305 35307 35304
layout 2007: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 32056 | 32071 32042
layout 2069: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32097 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
layout 5096: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
layout 2049: 32019 32021 32068 32035 32038 32042
layout 2051: 32052 32053 32051 | 32086 32054 32122 32123 | 32057 | 32065
layout 2019: 32019 32021 32034 32044
layout 4906: 34050 | 34046 34047 | 34048 34049
layout 31047: 31048 31049 31050 31051
layout 31069: 31074 31075 31076 | 31077
layout 1048: 31006 31007 31008 | 31011 31010 | 31014 31017 31016 31102 | 31009 31015 31013 31105 31012 31019 31021 31018 31028 31056 31020 | 31022 31023 31024 31025 | 31027
layout 2008: 32030 32024 32025 | 32029 | 32026 32027 32028 | 32071 32141
layout 5104: 32028 32029 32042
layout 5046: 32019 32021 32068 32022 32056 32071 32090 | 32042 35162 35047 | 35150 | 35303
layout 1089: 31043 31044 31045 31046
layout 5022: 32068 | 32039 32046 32040 35009 | 35012 | 32042 35162 | 35303
layout 1088: 31033 31035 31036 | 31034 31078 31117 | 31115 31114 | 31116
layout 31124: 31120 31121 31123 | 31122 | 31119 31125 31126 31127 | 31115 31114 | 31116
layout 4901: 34052 | 34034 | 34051 | 34054 34055 | 34113 34061 | 34053 | 34012 34035 | 34013
layout 4903: 34037 34038 | 34039 34040 34075 34121 34108 34041 | 34042 34043 | 34064 34045
layout 4907: 34066 34067 | 34122 | 34065 34063 | 34119
layout 4908: 34052 34034 | 34068 34076 34069 34077 | 34071 | 34073 | 34070
layout 4905: 34106 | 34110 34111 | 34071 34064
layout 4909: 34074 | 34070
layout 4900: 34006 34000 34001 | 34005 34117 | 34116 34072 34118 | 34004
layout 4910: 34052 | 34034 | 34109 | 34120 | 34013 34051
layout 2081: 32039 32045 | 32124 | 32073 32100 | 32042
layout 1087: 31030 31031 31032 31037 31040 | 31038 31041 31042 31039
main light 0 subst 0 info 0 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=0 59486=1
main light 0 subst 0 info 0 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=0 59486=1
main light 0 subst 0 info 0 departments 0 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=0 59486=1
main light 0 subst 0 info 0 departments 0 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=0 59486=1
main light 0 subst 0 info 0 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=1 59486=1
main light 0 subst 0 info 0 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=1 59486=1
main light 0 subst 0 info 0 departments 1 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=1 59486=1
main light 0 subst 0 info 0 departments 1 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=1 59474=0 59475=1 59487=1 59486=1
main light 0 subst 0 info 1 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 0 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 0 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 1 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 0 info 1 departments 1 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 0 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=0 59486=1
main light 0 subst 1 info 0 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=0 59486=1
main light 0 subst 1 info 0 departments 0 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=0 59486=1
main light 0 subst 1 info 0 departments 0 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=0 59486=1
main light 0 subst 1 info 0 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=1 59486=1
main light 0 subst 1 info 0 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=1 59486=1
main light 0 subst 1 info 0 departments 1 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=1 59486=1
main light 0 subst 1 info 0 departments 1 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=1 59475=1 59487=1 59486=1
main light 0 subst 1 info 1 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 0 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 0 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 1 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 0 subst 1 info 1 departments 1 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | 30106 30112 30113 | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 0 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 0 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 1 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 0 departments 1 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 0 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 0 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 1 periods 2 country DE combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 0 info 1 departments 1 periods 2 country NL combo 1: 57600 57601 30036 | 57607 57609 | 30127 | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 0 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 0 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 1 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 0 departments 1 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 0 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 0 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 0 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 0 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 1 periods 1 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 1 periods 1 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 1 periods 2 country DE combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
main light 1 subst 1 info 1 departments 1 periods 2 country NL combo 0: 57600 57601 30036 | 57607 57609 | | 30188 30179 30204 | 30021 30025 30027 30028 | | 57664
  modules 59473=0 59474=0 59475=0 59487=0 59486=0
customise 59472 30199 59472
customise 59473 30202 59473
customise 59474 30201 59474
customise 59475 30200 59475
customise 59486 30197 59486
customise 59487 30291 59487
customise 59476 30209 59476
customise 59485 30218 59485
module 59473 TB_KURSPLANUNG layout 272 name 40276 visibility 161
module 59474 TB_VERTPLANUNG layout 273 name 40277 visibility 145
module 59475 TB_INFOMODUL layout 274 name 40278 visibility 129
module 59487 TB_ABTEILUNGEN layout 277 name 16190 visibility 1
module 59486 TB_WINGROUPS layout 5105 name 40289 visibility 1
mask 21348 K all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32056 | 32071 32042
mask 21348 K all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 32056 | 32071 32042
mask 21348 K all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 K all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 K all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32056 | 32071
mask 21348 K all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 32056 | 32071
mask 21348 K all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 K all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 K all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32056 | 32071 32042
mask 21348 K all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 32056 | 32071 32042
mask 21348 K all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 K all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 K all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32056 | 32071
mask 21348 K all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 32056 | 32071
mask 21348 K all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 K all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 L all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 L all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 | 32071 32042
mask 21348 L all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 L all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 L all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 L all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 | 32071
mask 21348 L all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 L all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 L all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 L all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 | 32071 32042
mask 21348 L all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 L all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 L all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 L all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 | 32071
mask 21348 L all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 L all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 R all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 R all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 | 32071 32042
mask 21348 R all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 R all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 R all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 R all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 | 32071
mask 21348 R all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 R all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 R all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 R all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | 32081 | 32071 32042
mask 21348 R all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 R all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 R all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 R all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | 32081 | 32071
mask 21348 R all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 R all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 S all 0 light 0 info 0 subst 0 layout 5096 form 0: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 0 info 0 subst 1 layout 5096 form 0: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 0 info 1 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 0 info 1 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 1 info 0 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 1 info 0 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 1 info 1 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 0 light 1 info 1 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 0 info 0 subst 0 layout 5096 form 0: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 0 info 0 subst 1 layout 5096 form 0: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 0 info 1 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 0 info 1 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 1 info 0 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 1 info 0 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 1 info 1 subst 0 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 S all 1 light 1 info 1 subst 1 layout 5096 form 1: 32021 32068 32038 | 35253 35252 35251 35258 | 32071 32042
mask 21348 G all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 | | | 32071 32042
mask 21348 G all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 | | | 32071 32042
mask 21348 G all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 G all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 G all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 G all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 G all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 G all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 G all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 | | | 32071 32042
mask 21348 G all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 | | | 32071 32042
mask 21348 G all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 G all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 G all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 G all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 G all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 G all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 T all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | | | 32071 32042
mask 21348 T all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | | | 32071 32042
mask 21348 T all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 T all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 T all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 T all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 T all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 T all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 T all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | | | 32071 32042
mask 21348 T all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | | | 32071 32042
mask 21348 T all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 T all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 T all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 T all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | | 32071
mask 21348 T all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 T all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 E all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 E all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 E all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 E all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 E all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 E all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 E all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 E all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 E all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 E all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 E all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 E all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 E all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 E all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 E all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 E all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 H all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 H all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 H all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 H all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 H all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 H all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 H all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 H all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 H all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 H all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 H all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 H all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 H all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 H all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 H all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 H all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 M all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 M all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 M all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 M all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 M all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 M all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 M all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 M all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 M all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 M all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 M all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 M all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 M all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 M all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 M all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 M all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 W all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 W all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 W all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 W all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 W all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 W all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 W all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 W all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 W all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 W all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 W all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 W all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 W all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 W all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 W all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 W all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 = all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 = all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 = all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 = all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 = all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 = all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 = all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 = all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 = all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 = all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32021 32068 32037 | 32038 | | | 32042
mask 21348 = all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 = all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 = all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 = all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | | |
mask 21348 = all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 = all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 F all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 F all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 F all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 F all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 F all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 F all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 F all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 F all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 F all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 F all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 F all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 F all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 F all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 F all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 F all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 F all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 A all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 A all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 A all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 A all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 A all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 A all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 A all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 A all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 A all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 A all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 A all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 A all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 A all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 A all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 A all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 A all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 Z all 0 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 Z all 0 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 Z all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 Z all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 Z all 0 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 Z all 0 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 Z all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 Z all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21348 Z all 1 light 0 info 0 subst 0 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 Z all 1 light 0 info 0 subst 1 layout 2007 form 0: 32090 32019 32021 32068 32037 | 32038 32092 32035 | 32022 | | 32071 32042
mask 21348 Z all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21348 Z all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21348 Z all 1 light 1 info 0 subst 0 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 Z all 1 light 1 info 0 subst 1 layout 2007 form 1: 32090 32021 32068 | | 32022 | | 32071
mask 21348 Z all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21348 Z all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 K all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 K all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 K all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 K all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 K all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 K all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 K all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 K all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 K all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 K all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 K all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 K all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 K all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 K all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 K all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 K all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 L all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32097 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 L all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32097 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 L all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 L all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 L all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 L all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 L all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 L all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 L all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 L all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 L all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 L all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 L all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 L all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 L all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 L all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 R all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 R all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 R all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 R all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 R all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 R all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 R all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 R all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 R all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 R all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 R all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 R all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 R all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 R all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 R all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 R all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 S all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 S all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 S all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 S all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 S all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 S all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 S all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 S all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 S all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 S all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 S all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 S all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 S all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 S all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 S all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 S all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 G all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 G all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 G all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 G all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 G all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 G all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 G all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 G all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 G all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 G all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 G all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 G all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 G all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 G all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 G all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 G all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 T all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 T all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 T all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 T all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 T all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 T all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 T all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 T all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 T all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 T all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 T all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 T all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 T all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 T all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 T all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 T all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 E all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 E all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 E all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 E all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 E all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 E all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 E all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 E all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 E all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 E all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 E all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 E all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 E all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 E all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 E all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 E all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 H all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 H all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 H all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 H all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 H all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 H all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 H all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 H all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 H all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 H all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 H all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 H all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 H all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 H all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 H all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 H all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 M all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 M all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 M all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 M all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 M all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 M all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 M all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 M all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 M all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 M all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 M all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 M all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 M all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 M all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 M all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 M all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 W all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 W all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 W all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 W all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 W all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 W all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 W all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 W all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 W all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 W all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 W all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 W all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 W all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 W all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 W all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 W all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 = all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 = all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 = all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 = all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 = all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 = all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 = all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 = all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 = all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 = all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 = all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 = all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 = all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 = all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 = all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 = all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 F all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 F all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 F all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 F all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 F all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 F all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 F all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 F all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 F all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 F all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 F all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 F all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 F all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 F all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 F all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 F all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 A all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 A all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 A all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 A all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 A all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 A all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 A all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 A all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 A all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 A all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 A all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 A all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 A all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 A all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 A all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 A all 1 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 Z all 0 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 Z all 0 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 Z all 0 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 Z all 0 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 Z all 0 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 Z all 0 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 Z all 0 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 Z all 0 light 1 info 1 subst 1 layout 0 form 1:
mask 21870 Z all 1 light 0 info 0 subst 0 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 Z all 1 light 0 info 0 subst 1 layout 2069 form 0: 32069 | 32090 32019 32021 32068 | 32037 32082 32040 | 32080 32039 | 32022 32081 32092 | 32088 32035 | 32076 | 32071 32042
mask 21870 Z all 1 light 0 info 1 subst 0 layout 0 form 1:
mask 21870 Z all 1 light 0 info 1 subst 1 layout 0 form 1:
mask 21870 Z all 1 light 1 info 0 subst 0 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 Z all 1 light 1 info 0 subst 1 layout 2069 form 1: 32069 | 32090 32021 32068 | 32082 | 32080 | 32022 | 32035 | 32076 | 32071
mask 21870 Z all 1 light 1 info 1 subst 0 layout 0 form 1:
mask 21870 Z all 1 light 1 info 1 subst 1 layout 0 form 1:
text 30000 Erstes Element
text 30001 Letztes Element
text 30002 Nächstes Element
text 30003 Vorheriges Element
text 30021 Optimierung
text 30022 Unterrichtsmatrix
text 30023 Gewichtung
text 30024 Ferien
text 30025 Stundenplan-Diagnose
text 30027 Planungsdialog
text 30028 Planungs-Stundenplan
text 30030 Raum-Optimierung
text 30032 Abteilungen
text 30033 Gänge
text 30035 Beschreibungen
text 30036 Daten speichern
text 30065 Alias (Zweit-Namen)
text 30075 Kalender
text 30076 Vertretungen
text 30078 Absenzen
text 30079 Vertretungsansichten
text 30080 Absenzgründe
text 30085 Beenden
text 30092 Kurs-Studenten-Übersicht
text 30094 Unterricht gleichzeitig
text 30095 Beginn
text 30096 Import Vertretungsplanung
text 30103 Studenten-Kurs-Wahl
text 30104 Bandbedingungen
text 30106 Rückgängig Liste
text 30108 Kurs-Band-Matrix
text 30112 Fenstergruppen
text 30113 Vertretungsplanung
text 30120 Optimierung von Teilbereichen
text 30124 Export und Druck der MDL-Abrechnung
text 30125 Bildschirm aktualisieren
text 30127 Perioden
text 30131 Info-Stundenplan
text 30135 Standard-Optimierung
text 30140 Schuljahreswechsel
text 30144 Kurszuordnungen aufheben
text 30146 Veranstaltungen
text 30152 &Auswahl...
text 30153 Vertretungspl. Einstellungen
text 30162 Element-Rollup
text 30166 Kurs-Studenten-Matrix
text 30168 Bereitschaften
text 30169 Klausuren
text 30170 Tageslisten
text 30172 Schnittstelle E-Stat
text 30179 Unterrichtseingabe
text 30183 CCC-Analyse
text 30186 Kurs-Studenten-Wahl
text 30188 Stammdateneingabe
text 30203 Klausurplanung
text 30204 Eingabeassistent
text 30206 Klasse/Stufe selektieren
text 30231 Mailen...
text 30279 Fixierter Unterricht
text 30282 Abteilungen
text 30284 Unterrichtseinheiten
text 31000 Stunden-Stundenplan
text 31001 Anderes Element in Stunde
text 31002 Nächstes Element in Stunde
text 31003 Stundenplan-Einstellungen
text 31004 Art fixieren
text 31005 Stundenplan fixieren
text 31006 Stunde verplanen (Einfg)
text 31007 Stunde löschen (Entf)
text 31008 Löschen, aktueller Unt. (Strg X)
text 31009 Aktiven Unterricht beibehalten
text 31010 Ausweichraum (F8)
text 31011 Raum zuordnen/löschen (Strg R)
text 31012 Lehrer der Klasse
text 31013 2. Unterricht (Strg Shift Enter)
text 31014 Neuer aktueller Unt. (Strg Enter)
text 31015 Alle Klassen, Lehrer,..
text 31016 Tauschvorschläge
text 31017 Unterr.-Std. fixieren (F7)
text 31018 Optimierung
text 31019 Zeilen löschen
text 31020 Einstellungen
text 31021 Stunden einer Zeile löschen
text 31022 Stunde länger
text 31023 Stunde kürzer
text 31024 Stunde später
text 31025 Stunde früher
text 31027 Refresh Synchro
text 31028 Lehrer im Unterr. ändern
text 31030 Kurs zum Band hinzufügen
text 31031 Kurs aus Band entfernen
text 31032 Kurs in Band fixieren
text 31033 Perioden fixieren
text 31034 Optimieren
text 31035 Perioden sperren
text 31036 Wochenstunden löschen
text 31037 Kurs für Band sperren
text 31038 Optimierung
text 31039 Optimierung Abbrechen
text 31040 Günstige Bänder grün
text 31041 Erweiterte Optimierung
text 31042 Kombinationen überspringen
text 31043 Unterr. / Student löschen
text 31044 Unt. / Stud. hochstufen
text 31045 Unterricht kopieren
text 31046 Änderungen rückgängig
text 31048 Analyse starten
text 31049 Optimierung abbrechen
text 31050 Druck Liste der Lehrerteams
text 31051 Anzeige Liste der Lehrerteams
text 31056 Unterrichts-Farben anzeigen
text 31068 Im &HTML-Format kopieren
text 31074 Zeit zuordnen
text 31075 Zeit zuordnen löschen
text 31076 Zuordnung eines Tages kopieren
text 31077 Perioden bilden
text 31078 Unt. aus Periodenplanung
text 31088 Planungsdialog: Band-Modus
text 31089 Fenster nicht schließen
text 31093 Fenstergruppe speichern
text 31094 Fenstergruppe speichern unter
text 31095 Anzeigen der Fenstergruppe
text 31096 Löschen der Fenstergruppe
text 31114 Filter löschen
text 31115 Filter
text 31116 Einstellungen
text 31117 Unt. blocken
text 31119 Schwerpunktszeitraum festlegen
text 31120 Zuordnung fixieren
text 31121 Schwerpunktszeitraum sperren
text 31122 Zuordnung optimieren
text 31123 Schwerpunktszuordnung aufheben
text 31125 Schwerpunkt anlegen
text 31126 Schwerpunkt löschen
text 31127 Schwerpunkt auswählen
text 32019 Felder der Ansicht
text 32021 Neu
text 32022 Zeitwünsche
text 32029 löschen
text 32034 Ansicht zeigen
text 32035 Ansicht fixiert
text 32036 Art fixieren
text 32037 Serien-Änderung
text 32038 Sortieren
text 32039 Lehrer-Vorschlag
text 32040 Koppeln
text 32041 Entkoppeln
text 32042 Einstellungen
text 32044 Ansicht löschen
text 32045 Lehrer -> ?
text 32046 Vorjahres-Lehrer
text 32051 Vorschlag
text 32052 Felder der Ansicht
text 32053 Entfall
text 32054 Raum zuordnen / löschen
text 32055 Betreuung
text 32056 Vertretungszeitraster
text 32057 Teilen
text 32058 Verlegen
text 32068 Löschen
text 32071 Farbe des Elementes
text 32073 Optimieren
text 32076 Unterricht als Kurs übernehmen
text 32080 Erweitertes Entkoppeln
text 32081 Schuljahreskalender
text 32082 Filter
text 32083 Anzeige der Vorziehungen
text 32086 Planungsdialog
text 32088 Unterrichtsvergleich
text 32090 Normalform anzeigen
text 32092 Felder mit Inhalt
text 32097 Geeigneten Unterricht für den eingestellten Lehrer suchen
text 32100 Neuanzeige
text 32122 Automatik
text 32123 Diagnose
text 32124 Sperrung
text 34000 Kurs zuordnen (zu Student)
text 34001 Studenten/Kurs-Zuordnung löschen
text 34002 Unterricht nicht für Kurswahl
text 34003 Unterricht übernehmen
text 34004 Student fixiert
text 34005 Priorität (1-3)
text 34012 Einen Unterricht für die Schülerwahl als Kurs übernehmen.
text 34013 Ansicht fixiert
text 34037 Kurs zum Band hinzufügen
text 34038 Kurs aus Band entfernen
text 34039 Neues Band anlegen
text 34040 Band löschen
text 34041 Band fixieren
text 34042 Gleiche Bänder zusammenfassen
text 34043 Studentenkollisionen anzeigen
text 34045 Einstellungen
text 34051 Fensterbreite anpassen
text 34063 Neuanzeige
text 34064 Neuanzeige
text 34065 Filter
text 34066 Kurs zuordnen
text 34067 Kurs herausnehmen
text 34072 Alle Kurswahlen löschen
text 34075 Band teilen
text 34108 Band in Kopplung
text 34109 Alternativkurs auswählen
text 34116 Periodenkopie
text 34117 Kurswahl fixieren
text 34118 Kurswahlkombinationen
text 34119 Einstellungen
text 34120 Kurswahl fixieren
text 34121 Band nach Jahrgang aufteilen
text 34122 Hohlstunden-Optimierung
text 35150 Sonderfunktionen
text 35162 Einstellungen speichern
text 35185 Werte in Perioden
text 35186 Stammdaten Klassen
text 35187 Studenten
text 35188 Stammdaten Fächer
text 35189 Stammdaten Lehrer
text 35190 Stammdaten Räume
text 35191 Stundenpläne Klassen
text 35192 Stundenpläne Lehrer
text 35193 Stundenpläne Räume
text 35194 Stundenpläne Fächer
text 35195 Stundenpläne Studenten
text 35196 Unterricht Klassen
text 35197 Unterricht Lehrer
text 35198 Unterricht Fächer
text 35203 Unterrichtsmatrix
text 35251 Stundentafel den Klassen zuordnen
text 35252 Fächer in die Stundentafel eintragen
text 35253 Neu
text 35258 Klasse aus der Stundentafel entfernen
text 35265 Schaltfläche nicht zugeordnet
text 35266 Schaltfläche nicht zugeordnet
text 35267 Schaltfläche nicht zugeordnet
text 35268 Schaltfläche nicht zugeordnet
text 35269 Schaltfläche nicht zugeordnet
text 35270 Schaltfläche nicht zugeordnet
text 35271 Schaltfläche nicht zugeordnet
text 35272 Schaltfläche nicht zugeordnet
text 35273 Schaltfläche nicht zugeordnet
text 35302 Vertretungsstatistik
text 35303 Gespeicherte Einstellungen
text 35307 Einstellungen speichern unter
text 57600 Neu
text 57601 Öffnen
text 57607 Druck
text 57609 Seitenansicht
text 57634 Kopieren
text 57635 Ausschneiden
text 57637 Einfügen
text 57643 Rückgängig
text 57664 Info
text 57669 Hilfe
)baum";
// clang-format on
