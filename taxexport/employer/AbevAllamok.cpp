#include "taxexport/employer/AbevAllamok.h"

const std::vector<std::string>& AbevAllampolgarsagLista() {
  static const std::vector<std::string> lista = {
      "AFG Afganisztán", "ALB Albánia", "DZA Algéria", "USA Amerikai Egyesült Államok", "AND Andorra",
      "AGO Angola", "ATA Antarktisz", "ATG Antigua és Barbuda", "ARG Argentína", "AUS Ausztrália",
      "AUT Ausztria", "AZE Azerbajdzsán", "BLR Belarusz", "BEL Belgium", "BIH Bosznia-Hercegovina",
      "BRA Brazília", "BGR Bulgária", "CHL Chile", "CYP Ciprus", "CZE Csehország", "DNK Dánia",
      "ZAF Dél-afrikai Köztársaság", "KOR Dél-Korea", "GBR Egyesült Királyság", "EGY Egyiptom",
      "EST Észtország", "FIN Finnország", "FRA Franciaország", "GRC Görögország", "GEO Grúzia",
      "NLD Hollandia", "HRV Horvátország", "IND India", "IDN Indonézia", "IRQ Irak", "IRN Irán",
      "IRL Írország", "ISL Izland", "ISR Izrael", "JPN Japán", "CAN Kanada", "KAZ Kazahsztán",
      "CHN Kína", "POL Lengyelország", "LVA Lettország", "LIE Liechtenstein", "LTU Litvánia",
      "LUX Luxemburg", "MKD Macedónia", "HUN Magyarország", "MLT Málta", "MEX Mexikó", "MDA Moldova",
      "MCO Monaco", "MNG Mongólia", "MNE Montenegró", "DEU Németország", "NOR Norvégia",
      "ITA Olaszország", "RUS Oroszország", "ARM Örményország", "PRT Portugália", "ROU Románia",
      "ESP Spanyolország", "CHE Svájc", "SWE Svédország", "SRB Szerbia", "SVK Szlovákia",
      "SVN Szlovénia", "TUR Törökország", "UKR Ukrajna", "VNM Vietnám",
  };
  return lista;
}
