// The US label table of common farm medicines, vaccines and hive treatments. A row's position is
// its value in the treatment form's product picker, so rows are only ever added at the end.
// Where this copy keeps no label file, label date or web address, a row has none: the summary
// then names none, rather than showing one nobody checked.
import { deepFreeze } from '../../animals';
import type { LabelProduct } from './types';

export const LABEL_PRODUCTS: readonly LabelProduct[] = deepFreeze<LabelProduct[]>([
  // 1
  { name: 'Ivomec 1% Injection', active: 'ivermectin', species: ['cattle'], route: 'SC', meat_days: 35, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'Not for female dairy cattle of breeding age; no veal', honey: null, status: 'label', checked: '2026-11-10' },
  // 2
  { name: 'Ivomec 1% Injection', active: 'ivermectin', species: ['bison'], route: 'SC', meat_days: 56, milk: null, egg_days: null, rx: 'OTC', note: 'Label: American bison - 56 days (8 weeks) before slaughter.', honey: null, status: 'label', checked: '2026-11-10' },
  // 3
  { name: 'Ivomec 1% Injection', active: 'ivermectin', species: ['swine'], route: 'SC', meat_days: 18, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 4
  { name: 'Ivomec Pour-On', active: 'ivermectin', species: ['cattle'], route: 'topical', meat_days: 48, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 5
  { name: 'Cydectin Pour-On', active: 'moxidectin', species: ['cattle'], route: 'topical', meat_days: 0, milk: 0, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 6
  { name: 'Cydectin Injectable', active: 'moxidectin', species: ['cattle'], route: 'SC', meat_days: 21, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 7
  { name: 'Cydectin Oral Drench (sheep)', active: 'moxidectin', species: ['sheep'], route: 'oral', meat_days: 7, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'Goats = extra-label (vet sets the withdrawal); Not for ewes giving milk for people (label).', honey: null, status: 'label', checked: '2026-11-10' },
  // 8
  { name: 'Dectomax Injectable', active: 'doramectin', species: ['cattle'], route: 'SC/IM', meat_days: 35, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'May 2026 FDA emergency use for screwworm allows more uses - check the current notice', honey: null, status: 'label', checked: '2026-11-10' },
  // 9
  { name: 'Dectomax Injectable', active: 'doramectin', species: ['swine'], route: 'IM', meat_days: 24, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 10
  { name: 'Safe-Guard Suspension 10%', active: 'fenbendazole', species: ['cattle'], route: 'oral', meat_days: 8, milk: 48, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 11
  { name: 'Safe-Guard Suspension (goat dose)', active: 'fenbendazole', species: ['goat'], route: 'oral', meat_days: 6, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: '5 mg/kg label dose; not for lactating goats', honey: null, status: 'label', checked: '2026-11-10' },
  // 12
  { name: 'Safe-Guard (swine)', active: 'fenbendazole', species: ['swine'], route: 'feed', meat_days: 4, milk: null, egg_days: null, rx: 'OTC', note: 'Feed form (Safe-Guard 20%). The AquaSol water form is 2 days - pick Safe-Guard AquaSol if that\'s what you used.', honey: null, status: 'label', checked: '2026-11-10' },
  // 13
  { name: 'Safe-Guard 20% feed (cattle)', active: 'fenbendazole', species: ['cattle'], route: 'feed', meat_days: 13, milk: 60, egg_days: null, rx: 'OTC', note: 'Feed form. Label: 13 days meat, 60 hours milk.', honey: null, status: 'label', checked: '2026-11-10' },
  // 14
  { name: 'Safe-Guard AquaSol', active: 'fenbendazole', species: ['poultry'], route: 'water', meat_days: 0, milk: null, egg_days: 0, rx: 'OTC', note: 'Labeled for chickens', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: no withdrawal needed; labeled for laying hens too (no separate egg line).' },
  // 15
  { name: 'Safe-Guard AquaSol', active: 'fenbendazole', species: ['swine'], route: 'water', meat_days: 2, milk: null, egg_days: null, rx: 'OTC', note: 'Water form. Label: 2 days.', honey: null, status: 'label', checked: '2026-11-10' },
  // 16
  { name: 'Valbazen', active: 'albendazole', species: ['cattle'], route: 'oral', meat_days: 27, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'Not in the first 45 days of pregnancy', honey: null, status: 'label', checked: '2026-11-10' },
  // 17
  { name: 'Valbazen', active: 'albendazole', species: ['sheep'], route: 'oral', meat_days: 7, milk: null, egg_days: null, rx: 'OTC', note: 'Not in the first 30 days of pregnancy', honey: null, status: 'label', checked: '2026-11-10' },
  // 18
  { name: 'Valbazen', active: 'albendazole', species: ['goat'], route: 'oral', meat_days: 7, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'Not in the first 30 days of pregnancy; not for lactating does', honey: null, status: 'label', checked: '2026-11-10' },
  // 19
  { name: 'Prohibit / Levasole', active: 'levamisole', species: ['cattle'], route: 'oral', meat_days: 2, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 20
  { name: 'Prohibit', active: 'levamisole', species: ['sheep'], route: 'oral', meat_days: 3, milk: 'not_lactating', egg_days: null, rx: 'OTC', note: 'Not for dairy animals of breeding age (label).', honey: null, status: 'label', checked: '2026-11-10' },
  // 21
  { name: 'Rumatel (feed)', active: 'morantel', species: ['goat'], route: 'feed', meat_days: 30, milk: 0, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 22
  { name: 'Rumatel (feed)', active: 'morantel', species: ['cattle'], route: 'feed', meat_days: 14, milk: 0, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 23
  { name: 'Corid 9.6% solution', active: 'amprolium', species: ['cattle'], route: 'oral/water', meat_days: 0, milk: null, egg_days: null, rx: 'OTC', note: 'Label: no withdrawal needed. Not established for calves still on milk (pre-ruminating); not for veal calves.', honey: null, status: 'label', checked: '2026-11-10' },
  // 24
  { name: 'Amprol 128 / amprolium (poultry)', active: 'amprolium', species: ['poultry'], route: 'water', meat_days: 0, milk: null, egg_days: 0, rx: 'OTC', note: 'Growing chickens, turkeys and laying hens', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: no withdrawal needed; labeled for laying hens too (no separate egg line).' },
  // 25
  { name: 'Albon 12.5% oral (sulfadimethoxine)', active: 'sulfadimethoxine', species: ['cattle'], route: 'oral', meat_days: 7, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'For dairy calves, dairy heifers and beef cattle only; no veal (label).', honey: null, status: 'label', checked: '2026-11-10' },
  // 26
  { name: 'Sulfadimethoxine 40% injection', active: 'sulfadimethoxine', species: ['cattle'], route: 'IV only', meat_days: 5, milk: 60, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 27
  { name: 'Albon (poultry)', active: 'sulfadimethoxine', species: ['poultry'], route: 'water', meat_days: 5, milk: null, egg_days: null, rx: 'Rx', note: 'Not for chickens over 16 weeks or turkeys over 24 weeks', honey: null, status: 'label', checked: '2026-11-10' },
  // 28
  { name: 'Sulmet (sulfamethazine)', active: 'sulfamethazine', species: ['cattle'], route: 'oral', meat_days: 10, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'Not for female dairy cattle 20 months or older or veal', honey: null, status: 'label', checked: '2026-11-10' },
  // 29
  { name: 'Sulmet (sulfamethazine)', active: 'sulfamethazine', species: ['swine'], route: 'oral', meat_days: 15, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 30
  { name: 'Sulmet (sulfamethazine)', active: 'sulfamethazine', species: ['poultry'], route: 'water', meat_days: 10, milk: null, egg_days: null, rx: 'Rx', note: 'Not for laying hens', honey: null, status: 'label', checked: '2026-11-10' },
  // 31
  { name: 'LA-200', active: 'oxytetracycline', species: ['cattle'], route: 'IM/SC/IV', meat_days: 28, milk: 96, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 32
  { name: 'LA-200', active: 'oxytetracycline', species: ['swine'], route: 'IM', meat_days: 28, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 33
  { name: 'Bio-Mycin 200', active: 'oxytetracycline', species: ['cattle', 'swine'], route: 'IM/SC', meat_days: 28, milk: 96, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 34
  { name: 'Draxxin', active: 'tulathromycin', species: ['cattle'], route: 'SC', meat_days: 18, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'Not for female dairy cattle 20 months or older', honey: null, status: 'label', checked: '2026-11-10' },
  // 35
  { name: 'Draxxin', active: 'tulathromycin', species: ['swine'], route: 'IM', meat_days: 5, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 36
  { name: 'Excede', active: 'ceftiofur CFA', species: ['cattle'], route: 'SC (ear)', meat_days: 13, milk: 0, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 37
  { name: 'Excede', active: 'ceftiofur CFA', species: ['swine'], route: 'IM', meat_days: 14, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 38
  { name: 'Excenel RTU', active: 'ceftiofur HCl', species: ['cattle'], route: 'IM/SC', meat_days: 4, milk: 0, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'From the Excenel RTU EZ label - the old Excenel RTU label is no longer published. If you have old RTU stock, read its own carton.' },
  // 39
  { name: 'Excenel RTU', active: 'ceftiofur HCl', species: ['swine'], route: 'IM', meat_days: 6, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 4 days at 5 mL or less per site, 6 days over 5 mL. 6 is filled in - change it to 4 if every shot was 5 mL or less. (Excenel RTU EZ label.)' },
  // 40
  { name: 'Excenel RTU EZ', active: 'ceftiofur HCl', species: ['cattle'], route: 'IM/SC', meat_days: 4, milk: 0, egg_days: null, rx: 'Rx', note: 'Swine: 4 d up to 5 mL per site, 6 d above', honey: null, status: 'label', checked: '2026-11-10' },
  // 41
  { name: 'Excenel RTU EZ', active: 'ceftiofur HCl', species: ['swine'], route: 'IM', meat_days: 6, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 4 days at 5 mL or less per site, 6 days over 5 mL. 6 is filled in - change it to 4 if every shot was 5 mL or less.' },
  // 42
  { name: 'Naxcel', active: 'ceftiofur sodium', species: ['cattle'], route: 'IM/SC', meat_days: 4, milk: 0, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 43
  { name: 'Naxcel', active: 'ceftiofur sodium', species: ['swine'], route: 'IM', meat_days: 4, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 44
  { name: 'Naxcel', active: 'ceftiofur sodium', species: ['sheep', 'goat'], route: 'IM/SC', meat_days: 0, milk: 0, egg_days: null, rx: 'Rx', note: 'Label: no withdrawal and no milk discard for sheep and goats.', honey: null, status: 'label', checked: '2026-11-10' },
  // 45
  { name: 'Nuflor', active: 'florfenicol', species: ['cattle'], route: 'IM/SC', meat_days: 38, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 28 days in the muscle (IM), 38 days under the skin (SC). 38 is filled in - change it to 28 for IM.' },
  // 46
  { name: 'Nuflor-S', active: 'florfenicol', species: ['swine'], route: 'IM', meat_days: 11, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 47
  { name: 'Penicillin G procaine', active: 'penicillin', species: ['cattle'], route: 'IM', meat_days: 14, milk: 48, egg_days: null, rx: 'Rx', note: 'No veal; bigger (extra-label) doses need a longer vet-set withdrawal', honey: null, status: 'label', checked: '2026-11-10' },
  // 48
  { name: 'Penicillin G procaine', active: 'penicillin', species: ['swine'], route: 'IM', meat_days: 7, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 49
  { name: 'Penicillin G procaine', active: 'penicillin', species: ['sheep'], route: 'IM', meat_days: 9, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 50
  { name: 'Baytril 100', active: 'enrofloxacin', species: ['cattle'], route: 'SC', meat_days: 28, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'Extra-label use in food animals is PROHIBITED (fluoroquinolone)', honey: null, status: 'label', checked: '2026-11-10' },
  // 51
  { name: 'Baytril 100', active: 'enrofloxacin', species: ['swine'], route: 'SC/IM', meat_days: 5, milk: null, egg_days: null, rx: 'Rx', note: 'Extra-label use PROHIBITED', honey: null, status: 'label', checked: '2026-11-10' },
  // 52
  { name: 'Tylan 200', active: 'tylosin', species: ['cattle'], route: 'IM', meat_days: 21, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'Not for female dairy cattle 20 months or older (incl. dry cows); no veal', honey: null, status: 'label', checked: '2026-11-10' },
  // 53
  { name: 'Tylan 200', active: 'tylosin', species: ['swine'], route: 'IM', meat_days: 14, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 54
  { name: 'Micotil 300', active: 'tilmicosin', species: ['cattle', 'sheep'], route: 'SC', meat_days: 42, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'DANGER to people if injected; never give to goats or pigs; not for lactating ewes', honey: null, status: 'label', checked: '2026-11-10' },
  // 55
  { name: 'Zactran', active: 'gamithromycin', species: ['cattle'], route: 'SC', meat_days: 35, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 56
  { name: 'Banamine', active: 'flunixin', species: ['cattle'], route: 'IV only', meat_days: 4, milk: 36, egg_days: null, rx: 'Rx', note: 'IM is extra-label (longer residues)', honey: null, status: 'label', checked: '2026-11-10' },
  // 57
  { name: 'Banamine', active: 'flunixin', species: ['swine'], route: 'IM', meat_days: 12, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 58
  { name: 'Banamine Transdermal', active: 'flunixin', species: ['cattle'], route: 'topical', meat_days: 8, milk: 48, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 59
  { name: 'Meloxicam (oral)', active: 'meloxicam', species: [], route: 'oral', meat_days: null, milk: null, egg_days: null, rx: 'Rx', note: 'Not labeled for US food animals - your vet sets the withdrawal', honey: null, status: 'verify_label', checked: '2026-10-24' },
  // 60
  { name: 'Dexamethasone', active: 'dexamethasone', species: ['cattle'], route: 'IM/IV', meat_days: null, milk: null, egg_days: null, rx: 'Rx', note: 'Label gives no withdrawal; not for veal; can cause abortion late in pregnancy - ask your vet', honey: null, status: 'label', checked: '2026-11-10' },
  // 61
  { name: 'Oxytocin', active: 'oxytocin', species: ['cattle', 'swine', 'sheep', 'equine'], route: 'IM/IV', meat_days: 0, milk: 0, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'The label prints no withdrawal time. Check your bottle - other brands may differ.' },
  // 62
  { name: 'Lutalyse', active: 'dinoprost', species: ['cattle', 'swine'], route: 'IM', meat_days: 0, milk: 0, egg_days: null, rx: 'Rx', note: 'Sheep/goats = extra-label', honey: null, status: 'label', checked: '2026-11-10' },
  // 63
  { name: 'Lutalyse', active: 'dinoprost', species: ['equine'], route: 'IM', meat_days: null, milk: null, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: do not use in horses intended for human consumption.', no_food: true },
  // 64
  { name: 'Estrumate', active: 'cloprostenol', species: ['cattle'], route: 'IM', meat_days: 0, milk: 0, egg_days: null, rx: 'Rx', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 65
  { name: 'CIDR (cattle)', active: 'progesterone', species: ['cattle'], route: 'insert', meat_days: 0, milk: 0, egg_days: null, rx: 'OTC', note: '7-day insert', honey: null, status: 'label', checked: '2026-11-10' },
  // 66
  { name: 'CIDR (sheep)', active: 'progesterone', species: ['sheep'], route: 'insert', meat_days: 0, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 67
  { name: 'Bo-Se', active: 'selenium / vitamin E', species: ['cattle'], route: 'IM/SC', meat_days: 30, milk: null, egg_days: null, rx: 'Rx', note: 'Calves', honey: null, status: 'label', checked: '2026-11-10' },
  // 68
  { name: 'Bo-Se', active: 'selenium / vitamin E', species: ['sheep', 'swine'], route: 'IM/SC', meat_days: 14, milk: null, egg_days: null, rx: 'Rx', note: 'Lambs, ewes, sows, pigs; not for pregnant ewes; goats = extra-label', honey: null, status: 'label', checked: '2026-11-10' },
  // 69
  { name: 'Mu-Se', active: 'selenium / vitamin E', species: ['cattle'], route: 'IM/SC', meat_days: 30, milk: 'not_lactating', egg_days: null, rx: 'Rx', note: 'Not for adult dairy cattle; not for veal calves (label).', honey: null, status: 'label', checked: '2026-11-10' },
  // 70
  { name: 'Multimin 90', active: 'trace minerals', species: ['cattle'], route: 'SC', meat_days: 14, milk: 0, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 71
  { name: 'Copasure bolus', active: 'copper oxide wire', species: ['cattle'], route: 'oral', meat_days: 0, milk: null, egg_days: null, rx: 'OTC', note: 'Goat-size use is extra-label', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: 'Copasure is a supplement, not a drug - no label on file. Check your package.' },
  // 72
  { name: 'Iron dextran 100/200', active: 'iron', species: ['swine'], route: 'IM', meat_days: 0, milk: null, egg_days: null, rx: 'OTC', note: 'Piglets', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'The label prints no withdrawal time. Check your bottle - other brands may differ.' },
  // 73
  { name: 'CDT (clostridial C, D + tetanus)', active: 'toxoid', species: ['sheep', 'goat', 'cattle'], route: 'SC', meat_days: 21, milk: 0, egg_days: null, rx: 'OTC', note: 'Check your brand\'s label', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 21 days before slaughter. It says nothing about milk - check your bottle.' },
  // 74
  { name: '7-way / 8-way clostridial', active: 'toxoid', species: ['cattle'], route: 'SC', meat_days: 21, milk: 0, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 21 days before slaughter. It says nothing about milk - check your bottle.' },
  // 75
  { name: 'ScourGuard 4KC', active: 'rota/corona/E. coli/C. perfringens', species: ['cattle'], route: 'IM', meat_days: 21, milk: 0, egg_days: null, rx: 'OTC', note: 'First-time cows: 2 doses 3 weeks apart; booster 3-6 weeks before calving', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: '21 days is from the maker\'s web page, not a label. Check the carton.' },
  // 76
  { name: 'Bovi-Shield Gold FP5', active: 'IBR/BVD/PI3/BRSV', species: ['cattle'], route: 'IM/SC', meat_days: 21, milk: 0, egg_days: null, rx: 'OTC', note: 'Modified-live: follow the pregnancy rules on the label', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: '21 days is from the maker\'s web page, not a label. Check the carton.' },
  // 77
  { name: 'Case-Bac', active: 'C. pseudotuberculosis', species: ['sheep'], route: 'SC', meat_days: 21, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: 'No label found. 21 days is the usual vaccine rule, not from your label - check the carton.' },
  // 78
  { name: 'FarrowSure Gold B', active: 'parvo / lepto / erysipelas', species: ['swine'], route: 'IM', meat_days: 21, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: '21 days is from the maker\'s web page, not a label. Check the carton.' },
  // 79
  { name: 'Medgene RHDV2', active: 'RHDV2', species: ['rabbit'], route: 'SC', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: 'Vet-ordered (emergency authorization); 2 doses 21 days apart, then yearly; ask your vet about slaughter timing', honey: null, status: 'verify_label', checked: '2026-10-24' },
  // 80
  { name: 'Marek\'s (HVT)', active: 'Marek\'s', species: ['poultry'], route: 'SC day-old', meat_days: 21, milk: null, egg_days: 0, rx: 'OTC', note: 'Not within 21 days before slaughter', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: 'No label found. 21 days is the usual vaccine rule, not from your label - check the carton.' },
  // 81
  { name: 'Coccivac-B52', active: 'live coccidia', species: ['poultry'], route: 'spray/water', meat_days: 21, milk: null, egg_days: 0, rx: 'OTC', note: 'Not within 21 days before slaughter', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: 21 days before slaughter. It says nothing about eggs (it\'s for day-old chicks).' },
  // 82
  { name: 'Newcastle-Bronchitis (B1/Mass)', active: 'live virus', species: ['poultry'], route: 'water/spray/eye', meat_days: 21, milk: null, egg_days: 0, rx: 'OTC', note: '', honey: null, status: 'verify_label', checked: '2026-10-24', wd_note: 'No label found. 21 days is the usual vaccine rule, not from your label - check the carton.' },
  // 83
  { name: 'Fowl pox', active: 'live virus', species: ['poultry'], route: 'wing-web', meat_days: 21, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: 'Label: don\'t vaccinate within 21 days before slaughter, or within 35 days before lay starts or during lay.', no_lay: true },
  // 84
  { name: 'Apivar', active: 'amitraz', species: ['bee'], route: 'strip', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: 'Max 2 treatments a year', honey: { supers: false, days: 42, max_days: 56, wait_after: 14, temp: null }, status: 'label', checked: '2026-11-10' },
  // 85
  { name: 'Apiguard', active: 'thymol', species: ['bee'], route: 'gel tray', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: '2 trays x 14 days', honey: { supers: false, days: 28, wait_after: 0, temp: [60, 105] }, status: 'label', checked: '2026-11-10' },
  // 86
  { name: 'Formic Pro', active: 'formic acid', species: ['bee'], route: 'strip', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: '14- or 20-day treatment', honey: { supers: true, days: 14, wait_after: 0, temp: [50, 85] }, status: 'label', checked: '2026-11-10' },
  // 87
  { name: 'Api-Bioxal', active: 'oxalic acid', species: ['bee'], route: 'dribble / vapor', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: 'Supers on only with the amended label in the package; best when broodless', honey: { supers: true, days: 1, wait_after: 0, temp: null }, status: 'label', checked: '2026-11-10' },
  // 88
  { name: 'HopGuard 3', active: 'hop beta acids', species: ['bee'], route: 'strip', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: 'Above 50°F', honey: { supers: true, days: 30, wait_after: 0, temp: [50, null] }, status: 'label', checked: '2026-11-10' },
  // 89
  { name: 'Terramycin (bee)', active: 'oxytetracycline', species: ['bee'], route: 'dust / syrup', meat_days: null, milk: null, egg_days: null, rx: 'VFD', note: 'Remove at least 6 weeks before the main honey flow', honey: { supers: false, days: 14, wait_after: 42, temp: null }, status: 'label', checked: '2026-11-10' },
  // 90
  { name: 'Core EQ / Vetera / Prestige', active: 'EEE/WEE/WNV/tetanus/rabies', species: ['equine'], route: 'IM', meat_days: 21, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10', wd_note: '21 days is from the Prestige 5 + WNV label. Core EQ and Vetera labels weren\'t found - check your brand\'s carton.' },
  // 91
  { name: 'Ivermectin paste', active: 'ivermectin', species: ['equine'], route: 'oral', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 92
  { name: 'Quest / Quest Plus', active: 'moxidectin', species: ['equine'], route: 'oral', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: 'Not for foals under 6 months', honey: null, status: 'label', checked: '2026-11-10' },
  // 93
  { name: 'Panacur PowerPac', active: 'fenbendazole', species: ['equine'], route: 'oral', meat_days: null, milk: null, egg_days: null, rx: 'OTC', note: '', honey: null, status: 'label', checked: '2026-11-10' },
  // 94
  { name: 'Bute', active: 'phenylbutazone', species: ['equine'], route: 'oral/IV', meat_days: null, milk: null, egg_days: null, rx: 'Rx', note: 'Not approved for food animals; extra-label use prohibited in female dairy cattle 20 months or older', honey: null, status: 'label', checked: '2026-11-10' },
]);
