#pragma once
// The menus and rows as MenueBaumText writes them.

// clang-format off
inline constexpr const char* kMenueBaumErwartet = R"baum(menu 129
  popup 0 &Datei group 2
    57600
    57601
    30038
    30036
    30037
    --
    30145
    popup 8027 &Hilfsfunktionen group 6
      30147
      30148
      30149
      30150
    --
    popup 16140 &Import / Export group 5
      30040
      30077
      --
      popup 16145 &Export DIF-Datei group 11
        30041
        30042
        30043
        30044
        30045
        30047
        30049
        30046
        30087
        30128
        30181
        30048
        30098
        30142
        30226
        30228
        30114
        30115
        30132
      popup 16146 &Import DIF-Datei group 12
        30050
        30052
        30053
        30054
        30055
        30051
        30088
        30129
        30230
        30223
        30099
        30141
        30225
        30193
        30116
      --
      30096
      30156
      30117
      30247
      30090
      30093
      30165
      --
      popup 13004 &AT Österreich UPIS-RAP group 13
        30123
        30124
        30126
        30182
        30122
        30110
        30250
      30067
      30138
      30134
      30068
      30143
      30161
      30232
      30082
      30159
      30097
      30221
      30222
      30239
      30241
      30286
      30130
      30157
      30194
      30158
      30243
      30139
      30164
      30245
      30237
      30267
      30294
      30071
      30121
      30102
      30233
      30070
      30101
      30069
      30066
      30178
      30248
      30283
    --
    57607
    57609
    57606
    --
    30258
    --
    recent 57616
    --
    57665
  popup 0 &Bearbeiten group 7
    57643
    57644
    --
    57635
    57634
    57637
    30174
    --
    30000
    30001
    30003
    30002
  popup 0 &Stammdaten group 9
    30007
    30008
    30009
    30018
    30064
    30032
    30033
    30035
    30080
    30256
    30024
    --
    30188
    30162
    30205
    30065
    --
    30010
    range 91-99
  popup 0 &Unterricht group 14
    30011
    30012
    30013
    range 81-89
    --
    30022
    30026
    30290
    30219
    30253
    30034
    30031
    --
    30189
    30185
    30192
    30280
  popup 0 &Planung group 15
    30023
    30021
    30287
    30030
    30025
    30183
    30184
    --
    30027
    30028
    30056
    --
    30118
  popup 0 S&tundenplan group 10
    30014
    30015
    30017
    30173
    30063
    --
    30016
    range 61-80
  popup 0 Be&richte group 16
    30152
    30151
  popup 0 &Einstellungen group 17
    30020
    30019
    30075
    30091
    30151
    --
    59472
    59392
    59393
  popup 0 &Module group 18
    30060
    popup 16312 &Vertretungsplanung group 19
      30095
      30085
      --
      30076
      32051
      30078
      30146
      30079
      30160
      30153
      30168
    popup 16300 &Periodenstundenplan group 20
      30072
      30266
      30111
      30176
    popup 16260 &Studentenstundenplan group 21
      30092
      30093
      30094
      30140
      30206
    popup 11512 &Kursplanung group 22
      30103
      30186
      30166
      30108
      30104
      30135
      30120
      30144
      --
      30169
      30203
    popup 16190 &Abteilungsstundenplan group 23
      30057
      30058
      30107
    --
    30131
    popup 0 &Datenbank group 2
      30301
      30260
      --
      30309
      30310
      30311
  popup 0 &Fenster group 24
    30112
    --
    57650
    57651
    57652
    57649
    30084
  popup 0 &? group 25
    57667
    30204
    30236
    --
    57664
menu 137
  popup 0 &Datei group 2
    57600
    57601
    30038
    30036
    30037
    --
    popup 16140 &Import / Export group 5
      30077
      popup 16145 &Export DIF-Datei group 11
        30041
        30042
        30043
        30044
        30045
        30046
      popup 16146 &Import DIF-Datei group 12
        30050
        30051
        30052
        30053
        30054
      --
      30081 A-Österreich UPIS-RAP
      30110
      30139
      30067
      30082
      30068
      30097
      30071
      30102
      30070
      30101
      30069
      30066
      30090
    --
    57607
    57609
    57606
    --
    recent 57616
    --
    57665
  popup 0 &Bearbeiten group 7
    57643
    57644
    --
    57635
    57634
    57637
    --
    30000
    30001
    30003
    30002
  popup 0 &Stammdaten group 9
    30188
    30007
    30008
    30009
    30018
  popup 0 &Unterricht group 14
    30011
    30012
  popup 0 &Planung group 15
    30023
    30021
    30025
    30028
    30056
  popup 0 S&tundenplan group 10
    30014
    30015
    30017
  popup 0 &Einstellungen group 17
    30020
    30019
    30091
    30151
    --
    59392
    59393
    30155
  popup 16312 &Vertretungsplanung group 19
    30095
    30085
    --
    30075
    30078
    30160
    30080
    30072
  popup 0 &Fenster group 24
    57650
    57651
    57652
    57649
    30084
  popup 0 &? group 25
    57667
    30204
    30236
    --
    57664
rows
61-80 text 0 flags 2 group 10 right 236 guards 0/0 alias 0 dynamic
81-89 text 0 flags 2 group 14 right 231 guards 0/0 alias 0 dynamic
91-99 text 0 flags 2 group 9 right 227 guards 0/0 alias 0 dynamic
18205-18205 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30000-30000 text 6040 flags 2 group 7 right 0 guards 0/0 alias 0
30001-30001 text 6042 flags 2 group 7 right 0 guards 0/0 alias 0
30002-30002 text 6044 flags 2 group 7 right 0 guards 0/0 alias 0
30003-30003 text 6046 flags 2 group 7 right 0 guards 0/0 alias 0
30007-30007 text 18100 flags 2 group 9 right 226 guards 0/0 alias 0
30008-30008 text 18102 flags 2 group 9 right 226 guards 0/0 alias 0
30009-30009 text 18104 flags 2 group 9 right 226 guards 0/0 alias 0
30010-30010 text -810503 flags 2 group 9 right 227 guards 0/0 alias 0
30011-30011 text 18106 flags 2 group 14 right 231 guards 0/0 alias 0
30012-30012 text 18108 flags 2 group 14 right 231 guards 0/0 alias 0
30013-30013 text -810504 flags 2 group 14 right 231 guards 0/0 alias 0
30014-30014 text 18112 flags 2 group 10 right 236 guards 0/0 alias 0
30015-30015 text 18114 flags 2 group 10 right 236 guards 0/0 alias 0
30016-30016 text 18118 flags 2 group 10 right 236 guards 0/0 alias 0
30017-30017 text 18116 flags 2 group 10 right 236 guards 0/0 alias 0
30018-30018 text 18120 flags 2 group 9 right 227 guards 0/0 alias 0
30019-30019 text 8096 flags 2 group 17 right 240 guards 1/0 alias 0
30020-30020 text 8102 flags 2 group 17 right 240 guards 1/0 alias 0
30021-30021 text 16016 flags 16582 group 15 right 234 guards 12/234 alias 0
30022-30022 text 18109 flags 66 group 14 right 232 guards 0/0 alias 0
30023-30023 text 8104 flags 6 group 15 right 234 guards 4/12 alias 0
30024-30024 text 8097 flags 66 group 9 right 240 guards 0/0 alias 0
30025-30025 text -1602008 flags 66 group 15 right 235 guards 4/235 alias 0
30026-30026 text 11503 flags 2 group 14 right 232 guards 0/0 alias 0
30027-30027 text 16126 flags 130 group 15 right 236 guards 0/0 alias 0
30028-30028 text 16127 flags 198 group 15 right 236 guards 0/0 alias 0
30030-30030 text 16017 flags 194 group 15 right 234 guards 13/234 alias 0
30031-30031 text 18126 flags 2 group 14 right 232 guards 0/0 alias 0
30032-30032 text 6038 flags 2 group 9 right 229 guards 0/0 alias 0
30033-30033 text 18124 flags 2 group 9 right 238 guards 0/0 alias 0
30034-30034 text 18128 flags 2 group 14 right 232 guards 0/0 alias 0
30035-30035 text 18122 flags 2 group 9 right 227 guards 0/0 alias 0
30036-30036 text 8006 flags 16514 group 2 right 222 guards 0/0 alias 0
30037-30037 text 8035 flags 16514 group 2 right 222 guards 0/0 alias 0
30038-30038 text 8029 flags 16386 group 2 right 0 guards 0/0 alias 0
30040-30040 text 16141 flags 2 group 5 right 225 guards 1/0 alias 0
30041-30041 text 16152 flags 2 group 11 right 225 guards 0/0 alias 0
30042-30042 text 16154 flags 2 group 11 right 225 guards 0/0 alias 0
30043-30043 text 16155 flags 2 group 11 right 225 guards 0/0 alias 0
30044-30044 text 16151 flags 2 group 11 right 225 guards 0/0 alias 0
30045-30045 text 16158 flags 2 group 11 right 225 guards 0/0 alias 0
30046-30046 text 16157 flags 2 group 11 right 225 guards 0/0 alias 0
30047-30047 text 16150 flags 2 group 11 right 225 guards 1/0 alias 0
30048-30048 text 16153 flags 2 group 11 right 225 guards 0/0 alias 0
30049-30049 text 16156 flags 2 group 11 right 225 guards 0/0 alias 0
30050-30050 text 16152 flags 16386 group 12 right 225 guards 0/0 alias 0
30051-30051 text 16154 flags 16386 group 12 right 225 guards 0/0 alias 0
30052-30052 text 16155 flags 16386 group 12 right 225 guards 0/0 alias 0
30053-30053 text 16151 flags 16386 group 12 right 225 guards 0/0 alias 0
30054-30054 text 16158 flags 16386 group 12 right 225 guards 0/0 alias 0
30055-30055 text 16150 flags 16386 group 12 right 225 guards 1/0 alias 0
30056-30056 text 16170 flags 66 group 15 right 237 guards 5/237 alias 0
30057-30057 text 16192 flags 2 group 23 right 253 guards 1/0 alias 0
30058-30058 text 16194 flags 2 group 23 right 253 guards 1/0 alias 0
30059-30059 text 16196 flags 2 group 23 right 0 guards 1/0 alias 0
30060-30060 text 16210 flags 2 group 18 right 0 guards 1/0 alias 0
30063-30063 text 18130 flags 258 group 10 right 236 guards 0/0 alias 0
30064-30064 text 18132 flags 2 group 9 right 228 guards 0/0 alias 0
30065-30065 text 8099 flags 2 group 9 right 226 guards 0/0 alias 0
30066-30066 text 13032 flags 65538 group 5 right 225 guards 0/0 alias 0
30067-30067 text 13005 flags 65538 group 5 right 225 guards 0/0 alias 0
30068-30068 text 13007 flags 65538 group 5 right 225 guards 0/0 alias 0
30069-30069 text 13020 flags 65538 group 5 right 225 guards 0/0 alias 0
30070-30070 text 13017 flags 65538 group 5 right 225 guards 0/0 alias 0
30071-30071 text 13009 flags 65538 group 5 right 225 guards 0/0 alias 0
30072-30072 text 16302 flags 66 group 20 right 245 guards 21/245 alias 0
30075-30075 text 16310 flags 2 group 17 right 244 guards 0/0 alias 0
30076-30076 text 16313 flags 16386 group 19 right 244 guards 0/0 alias 0
30077-30077 text 13023 flags 2 group 5 right 225 guards 0/0 alias 0
30078-30078 text 16314 flags 16386 group 19 right 242 guards 0/0 alias 0
30079-30079 text 16316 flags 16386 group 19 right 244 guards 0/0 alias 0
30080-30080 text 16315 flags 16386 group 9 right 244 guards 0/0 alias 0
30081-30081 text 0 flags 0 group 0 right 0 guards 0/0 alias 0 unhandled
30082-30082 text 13018 flags 65538 group 5 right 225 guards 0/0 alias 0
30084-30084 text 8115 flags 16418 group 24 right 0 guards 0/0 alias 0
30085-30085 text 16317 flags 2 group 19 right 0 guards 0/0 alias 0
30087-30087 text 16159 flags 258 group 11 right 225 guards 0/0 alias 0
30088-30088 text 16159 flags 16386 group 12 right 225 guards 0/0 alias 0
30090-30090 text 13019 flags 2 group 5 right 225 guards 0/0 alias 0
30091-30091 text 8116 flags 2 group 17 right 240 guards 4/3 alias 0
30092-30092 text 16275 flags 258 group 21 right 248 guards 0/0 alias 0
30093-30093 text 16277 flags 16386 group 5 right 225 guards 9/0 alias 0
30094-30094 text 11508 flags 2 group 21 right 249 guards 0/0 alias 0
30095-30095 text 16318 flags 2 group 19 right 244 guards 1/0 alias 0
30096-30096 text 16319 flags 2 group 5 right 225 guards 0/0 alias 0
30097-30097 text 13021 flags 65538 group 5 right 225 guards 0/0 alias 0
30098-30098 text 16160 flags 2 group 11 right 225 guards 0/0 alias 0
30099-30099 text 16160 flags 16386 group 12 right 225 guards 0/0 alias 0
30101-30101 text 13024 flags 65538 group 5 right 225 guards 0/0 alias 0
30102-30102 text 13033 flags 65538 group 5 right 225 guards 0/0 alias 0
30103-30103 text 11514 flags 258 group 22 right 250 guards 0/0 alias 0
30104-30104 text 11528 flags 2 group 22 right 251 guards 0/0 alias 0
30106-30106 text 8011 flags 524290 group 0 right 0 guards 0/0 alias 0
30107-30107 text 16195 flags 2 group 23 right 253 guards 1/0 alias 0
30108-30108 text 11530 flags 2 group 22 right 250 guards 0/0 alias 0
30110-30110 text 13030 flags 65538 group 13 right 225 guards 0/0 alias 0
30111-30111 text 16304 flags 2 group 20 right 246 guards 1/0 alias 0
30112-30112 text 11532 flags 2 group 24 right 0 guards 1/0 alias 0
30113-30113 text 16320 flags 2 group 0 right 244 guards 0/0 alias 0
30114-30114 text 16161 flags 2 group 11 right 225 guards 0/0 alias 0
30115-30115 text 16162 flags 2 group 11 right 225 guards 0/0 alias 0
30116-30116 text 16161 flags 16386 group 12 right 225 guards 0/0 alias 0
30117-30117 text 13031 flags 2 group 5 right 225 guards 0/0 alias 0
30118-30118 text 16164 flags 6 group 15 right 238 guards 1/0 alias 0
30120-30120 text 11546 flags 16838 group 22 right 251 guards 6/251 alias 0
30121-30121 text 13029 flags 65538 group 5 right 225 guards 0/0 alias 0
30122-30122 text 13010 flags 65538 group 13 right 225 guards 0/0 alias 0
30123-30123 text 13011 flags 65538 group 13 right 225 guards 0/0 alias 0
30124-30124 text 13012 flags 65538 group 13 right 225 guards 0/0 alias 0
30125-30125 text 11569 flags 2 group 0 right 0 guards 0/0 alias 0
30126-30126 text 13013 flags 65538 group 13 right 225 guards 0/0 alias 0
30128-30128 text 16166 flags 258 group 11 right 225 guards 0/0 alias 0
30129-30129 text 16166 flags 16386 group 12 right 225 guards 0/0 alias 0
30130-30130 text 13034 flags 65538 group 5 right 225 guards 0/0 alias 0
30131-30131 text 40342 flags 16386 group 18 right 225 guards 0/0 alias 0
30132-30132 text 16163 flags 2 group 11 right 225 guards 0/0 alias 0
30134-30134 text 13035 flags 65538 group 5 right 225 guards 0/0 alias 0
30135-30135 text 11548 flags 16838 group 22 right 251 guards 0/0 alias 0
30138-30138 text 13036 flags 65538 group 5 right 225 guards 0/0 alias 0
30139-30139 text 13037 flags 65538 group 5 right 225 guards 0/0 alias 0
30140-30140 text 11587 flags 16838 group 21 right 249 guards 4/29 alias 0
30141-30141 text 49210 flags 16386 group 12 right 225 guards 0/0 alias 0
30142-30142 text 49210 flags 2 group 11 right 225 guards 0/0 alias 0
30143-30143 text 13038 flags 65538 group 5 right 225 guards 0/0 alias 0
30144-30144 text 40620 flags 16838 group 22 right 251 guards 0/0 alias 0
30145-30145 text 41002 flags 16578 group 2 right 223 guards 0/0 alias 0
30146-30146 text 16321 flags 16386 group 19 right 244 guards 0/0 alias 0
30147-30147 text 40182 flags 2 group 6 right 226 guards 0/0 alias 0
30148-30148 text 40183 flags 2 group 6 right 226 guards 0/0 alias 0
30149-30149 text 40184 flags 2 group 6 right 231 guards 0/0 alias 0
30150-30150 text 40185 flags 2 group 6 right 231 guards 0/0 alias 0
30151-30151 text 49214 flags 2 group 16 right 239 guards 0/0 alias 0
30152-30152 text 49212 flags 2 group 16 right 239 guards 0/0 alias 0
30153-30153 text 49216 flags 2 group 19 right 244 guards 0/0 alias 0
30155-30155 text -1900003 flags 2 group 17 right 0 guards 0/0 alias 0
30156-30156 text 40622 flags 16386 group 5 right 225 guards 0/0 alias 0
30157-30157 text 40624 flags 65538 group 5 right 225 guards 0/0 alias 0
30158-30158 text 40625 flags 65538 group 5 right 225 guards 0/0 alias 0
30159-30159 text 40626 flags 65538 group 5 right 225 guards 0/0 alias 0
30160-30160 text 16126 flags 130 group 15 right 244 guards 0/0 alias 0
30161-30161 text 13042 flags 65538 group 5 right 225 guards 0/0 alias 0
30162-30162 text 49545 flags 2 group 9 right 227 guards 0/0 alias 0
30164-30164 text 49535 flags 65538 group 5 right 225 guards 0/0 alias 0
30165-30165 text 26100 flags 2 group 5 right 244 guards 0/0 alias 0
30166-30166 text 49543 flags 2 group 22 right 250 guards 0/0 alias 0
30168-30168 text 26150 flags 6 group 19 right 243 guards 1/0 alias 0
30169-30169 text 49570 flags 2 group 22 right 252 guards 0/0 alias 0
30170-30170 text 16167 flags 6 group 19 right 239 guards 0/0 alias 0
30172-30172 text 40627 flags 65538 group 5 right 225 guards 0/0 alias 0
30173-30173 text 18117 flags 66 group 10 right 236 guards 0/0 alias 0
30174-30174 text 0 flags 0 group 7 right 0 guards 0/0 alias 0
30176-30176 text 16306 flags 2 group 20 right 246 guards 1/0 alias 0
30178-30178 text 49603 flags 65538 group 5 right 225 guards 0/0 alias 0
30179-30179 text 8131 flags 16386 group 0 right 231 guards 0/0 alias 0
30181-30181 text 49546 flags 2 group 22 right 225 guards 0/0 alias 0
30182-30182 text 49547 flags 65538 group 13 right 225 guards 0/0 alias 0
30183-30183 text 50234 flags 16450 group 15 right 235 guards 4/235 alias 0
30184-30184 text 50284 flags 16454 group 15 right 235 guards 4/235 alias 0
30185-30185 text 11005 flags 16450 group 14 right 232 guards 6/232 alias 0
30186-30186 text 49560 flags 2 group 22 right 250 guards 0/0 alias 0
30188-30188 text 40704 flags 2 group 9 right 227 guards 0/0 alias 0
30189-30189 text 11007 flags 16450 group 14 right 232 guards 6/232 alias 0 open
30192-30192 text 61150 flags 16386 group 14 right 232 guards 0/0 alias 0
30193-30193 text 11503 flags 16386 group 5 right 225 guards 0/0 alias 0
30194-30194 text 49610 flags 65538 group 5 right 225 guards 0/0 alias 0
30197-30197 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30199-30202 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30203-30203 text 49571 flags 2 group 22 right 252 guards 6/252 alias 0
30204-30204 text 40708 flags 2 group 25 right 255 guards 4/255 alias 0
30205-30205 text 40706 flags 2 group 9 right 245 guards 0/0 alias 0
30206-30206 text 40702 flags 16642 group 22 right 249 guards 0/0 alias 0
30209-30218 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30219-30219 text 40707 flags 2 group 14 right 245 guards 0/0 alias 0
30221-30221 text 49614 flags 65538 group 5 right 225 guards 0/0 alias 0
30222-30222 text 49623 flags 65538 group 5 right 225 guards 0/0 alias 0
30223-30223 text 49618 flags 2 group 11 right 225 guards 0/0 alias 0
30225-30225 text 49619 flags 2 group 12 right 225 guards 0/0 alias 0
30226-30226 text 49620 flags 2 group 12 right 225 guards 0/0 alias 0
30228-30228 text 49622 flags 2 group 12 right 225 guards 0/0 alias 0
30229-30229 text 49621 flags 2 group 12 right 225 guards 0/0 alias 0
30230-30230 text 49546 flags 2 group 22 right 225 guards 0/0 alias 0
30231-30231 text 49551 flags 2 group 2 right 225 guards 0/0 alias 0
30232-30232 text 13039 flags 65538 group 5 right 225 guards 0/0 alias 0
30233-30233 text 49629 flags 65538 group 5 right 225 guards 0/0 alias 0
30236-30236 text 40709 flags 2 group 25 right 222 guards 4/222 alias 0
30237-30237 text 49526 flags 65538 group 5 right 225 guards 0/0 alias 0
30239-30239 text 13022 flags 65538 group 5 right 225 guards 0/0 alias 0
30241-30241 text 49639 flags 65538 group 5 right 225 guards 0/0 alias 0
30243-30243 text 49643 flags 65538 group 5 right 225 guards 0/0 alias 0
30245-30245 text 49644 flags 65538 group 5 right 225 guards 0/0 alias 0
30247-30247 text 49645 flags 2 group 5 right 225 guards 0/0 alias 0
30248-30248 text 49655 flags 65538 group 5 right 225 guards 0/0 alias 0
30250-30250 text 49657 flags 65538 group 13 right 225 guards 0/0 alias 0
30253-30253 text 23400 flags 2 group 9 right 230 guards 0/0 alias 0
30256-30256 text 23401 flags 2 group 9 right 230 guards 0/0 alias 0
30258-30258 text 11627 flags 0 group 2 right 0 guards 0/0 alias 0
30260-30260 text 11630 flags 2 group 2 right 0 guards 0/0 alias 0
30266-30266 text 73040 flags 2 group 20 right 247 guards 1/0 alias 0
30267-30267 text 49660 flags 65538 group 5 right 225 guards 0/0 alias 0
30268-30277 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30279-30279 text 61810 flags 16386 group 0 right 232 guards 0/0 alias 0
30280-30280 text 71170 flags 16386 group 14 right 232 guards 0/0 alias 0
30283-30283 text 49663 flags 65538 group 5 right 225 guards 0/0 alias 0
30284-30284 text 0 flags 2 group 0 right 0 guards 0/0 alias 0
30285-30285 text 49551 flags 2 group 2 right 0 guards 0/0 alias 0 open
30286-30286 text 49668 flags 65538 group 5 right 225 guards 0/0 alias 0
30287-30287 text 11633 flags 16582 group 15 right 234 guards 4/14 alias 0
30290-30290 text 61810 flags 16386 group 0 right 232 guards 0/0 alias 0
30291-30291 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
30294-30294 text 49666 flags 65538 group 5 right 225 guards 0/0 alias 0
30301-30301 text 11628 flags 33554434 group 2 right 0 guards 0/0 alias 0
30309-30309 text 11636 flags 33554434 group 2 right 0 guards 0/0 alias 0
30310-30310 text 11637 flags 33554434 group 2 right 0 guards 0/0 alias 0
30311-30311 text 11638 flags 33554434 group 2 right 0 guards 0/0 alias 0
32051-32051 text 22105 flags 16386 group 19 right 244 guards 0/0 alias 0
34112-34112 text 0 flags 2 group 0 right 0 guards 0/0 alias 0
35186-35186 text 18100 flags 2 group 9 right 226 guards 0/0 alias 30007
35187-35187 text 18132 flags 2 group 9 right 228 guards 0/0 alias 30064
35188-35188 text 18120 flags 2 group 9 right 227 guards 0/0 alias 30018
35189-35189 text 18102 flags 2 group 9 right 226 guards 0/0 alias 30008
35190-35190 text 18104 flags 2 group 9 right 226 guards 0/0 alias 30009
35191-35191 text 18112 flags 2 group 10 right 236 guards 0/0 alias 30014
35192-35192 text 18114 flags 2 group 10 right 236 guards 0/0 alias 30015
35193-35193 text 18116 flags 2 group 10 right 236 guards 0/0 alias 30017
35194-35194 text 18117 flags 66 group 10 right 236 guards 0/0 alias 30173
35195-35195 text 18130 flags 258 group 10 right 236 guards 0/0 alias 30063
35196-35196 text 18106 flags 2 group 14 right 231 guards 0/0 alias 30011
35197-35197 text 18108 flags 2 group 14 right 231 guards 0/0 alias 30012
35198-35198 text 0 flags 2 group 0 right 231 guards 0/0 alias 0
35203-35203 text 18109 flags 66 group 14 right 232 guards 0/0 alias 30022
35256-35257 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
35265-35273 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
35302-35302 text 26100 flags 2 group 5 right 244 guards 0/0 alias 0
35308-35308 text 0 flags 0 group 0 right 0 guards 0/0 alias 35310
35309-35309 text 0 flags 0 group 0 right 0 guards 0/0 alias 35256
35310-35310 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
57600-57600 text 8042 flags 16384 group 2 right 0 guards 0/0 alias 0
57601-57601 text 8039 flags 16384 group 2 right 0 guards 0/0 alias 0
57606-57606 text 8033 flags 0 group 2 right 0 guards 0/0 alias 0
57607-57607 text 0 flags 0 group 2 right 239 guards 0/0 alias 0
57609-57609 text 0 flags 0 group 2 right 0 guards 0/0 alias 0
57616-57616 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
57634-57634 text 8008 flags 2 group 7 right 0 guards 0/0 alias 0
57635-57635 text 8009 flags 2 group 7 right 0 guards 0/0 alias 0
57637-57637 text 8010 flags 2 group 7 right 0 guards 0/0 alias 0
57643-57643 text 8011 flags 524290 group 0 right 0 guards 0/0 alias 0
57644-57644 text -801102 flags 1048578 group 0 right 0 guards 0/0 alias 0
57649-57649 text 8111 flags 34 group 24 right 0 guards 0/0 alias 0
57650-57650 text 8107 flags 34 group 24 right 0 guards 0/0 alias 0
57651-57651 text 8109 flags 34 group 24 right 0 guards 0/0 alias 0
57652-57652 text 8110 flags 34 group 24 right 0 guards 0/0 alias 0
57664-57664 text 8045 flags 0 group 25 right 0 guards 0/0 alias 0
57665-57665 text 8013 flags 0 group 2 right 0 guards 0/0 alias 0
57667-57667 text 8084 flags 0 group 25 right 0 guards 0/0 alias 0 open
57669-57671 text 0 flags 0 group 0 right 0 guards 0/0 alias 0 open
59392-59392 text 8098 flags 0 group 17 right 0 guards 0/0 alias 0
59393-59393 text 8100 flags 0 group 17 right 0 guards 0/0 alias 0
59472-59472 text 40280 flags 0 group 17 right 0 guards 0/0 alias 0
59473-59487 text 0 flags 0 group 0 right 0 guards 0/0 alias 0
)baum";
// clang-format on
