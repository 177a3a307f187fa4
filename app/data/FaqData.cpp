#include "data/FaqData.h"

namespace {

const QStringList Everyone{};
const QStringList Resident{QStringLiteral("RESIDENT")};
const QStringList Admins{QStringLiteral("COMPANY_ADMIN"), QStringLiteral("BUILDING_ADMIN")};
const QStringList AdminsAndSuper{QStringLiteral("COMPANY_ADMIN"), QStringLiteral("BUILDING_ADMIN"),
                                 QStringLiteral("SUPER_ADMIN")};
const QStringList Desk{QStringLiteral("COMPANY_ADMIN"), QStringLiteral("BUILDING_ADMIN"), QStringLiteral("RECEPTION")};
const QStringList Super{QStringLiteral("SUPER_ADMIN")};

FaqItem item(const char *question, const char *answer, const QStringList &roles = Everyone)
{
    return {QString::fromUtf8(question), QString::fromUtf8(answer), roles};
}

QList<FaqCategory> build()
{
    return {
        {QStringLiteral("Cuenta y acceso"),
         {item("¿Cómo cambio mi contraseña?",
               "Abre Configuración (o el menú \"Más\") y elige \"Cambiar contraseña\". Escribe tu contraseña actual "
               "y la nueva dos veces; la nueva debe tener al menos 8 caracteres."),
          item("Olvidé mi contraseña, ¿qué hago?",
               "En la pantalla de ingreso toca \"¿Olvidaste tu contraseña?\" y escribe tu correo. Te enviaremos un "
               "enlace para crear una nueva. Si no llega en unos minutos, revisa la carpeta de spam o consulta a "
               "tu administración."),
          item("¿Qué diferencia hay entre Admin de Empresa y Admin de Edificio?",
               "El Admin de Empresa ve y gestiona todos los edificios de la empresa administradora, crea usuarios y "
               "configura la empresa. El Admin de Edificio trabaja solo en los edificios que tiene asignados.",
               AdminsAndSuper),
          item("¿Cómo creo un usuario de recepción o administrador?",
               "En el menú lateral abre \"Usuarios\", toca \"+\" y completa nombre, correo y rol (Recepción o "
               "Admin de Edificio). El nuevo usuario recibe una contraseña temporal y la cambia al ingresar.",
               Admins),
          item("¿Cómo reporto un error o sugiero una mejora?",
               "Desde Configuración elige \"Enviar comentario\", describe lo que pasó o lo que te gustaría y "
               "envíalo. El equipo de la plataforma lo revisa y te responde por correo si hace falta.")}},
        {QStringLiteral("Vehículos"),
         {item("¿Cómo registro un vehículo?",
               "Abre \"Más\" → \"Vehículos\", toca \"+\" y escribe la placa, la marca, el modelo y el color. El "
               "vehículo queda asociado a tu unidad y recepción podrá validarlo con su código QR.",
               Resident),
          item("¿Cómo consulto los vehículos registrados en el edificio?",
               "En el menú lateral abre \"Vehículos\": verás la lista del edificio seleccionado con su placa, la "
               "unidad y el propietario. Puedes buscar por placa.",
               Desk),
          item("¿Puedo eliminar un vehículo?",
               "Sí. En \"Vehículos\" abre el vehículo y toca \"Eliminar\". Su código QR deja de ser válido en "
               "recepción de inmediato.",
               Resident)}},
        {QStringLiteral("Visitas con QR"),
         {item("¿Cómo genero un código QR para una visita?",
               "En la pestaña \"Visitas\" toca \"+\", escribe el nombre de tu visita y la fecha, y comparte el "
               "código QR que se genera. Recepción lo escanea al llegar tu visita.",
               Resident),
          item("¿Cómo valido el ingreso de una visita en recepción?",
               "En la pantalla de recepción toca \"Escanear QR\" y apunta la cámara al código de la visita. La app "
               "indica si el código es válido y registra el ingreso; también puedes buscar la visita por nombre.",
               Desk),
          item("¿Puedo ver el historial de visitas de mi edificio?",
               "Sí. En \"Visitas\" del menú lateral verás las visitas del edificio seleccionado, con la hora de "
               "ingreso y de salida de cada una.",
               Desk)}},
        {QStringLiteral("Cuotas y pagos"),
         {item("¿Dónde veo mis cuotas pendientes?",
               "En \"Más\" → \"Cuotas\" ves tus cuotas pendientes, las pagadas y las formas de pago del edificio.",
               Resident),
          item("¿Dónde veo cuánto debo y si estoy en mora?",
               "En \"Cuotas\" aparece arriba tu deuda total. Si tienes cuotas vencidas se marcan en rojo y la "
               "administración puede ofrecerte un compromiso de pago.",
               Resident),
          item("¿Cómo genero cuotas para los residentes?",
               "En \"Cuotas\" del menú lateral toca \"+\": elige una cuota para una unidad, para todas las unidades "
               "del edificio, o una cuota de servicio repartida según las lecturas de los medidores.",
               Admins),
          item("¿Cómo marco una cuota como pagada?",
               "Abre la cuota y toca \"Registrar pago\": indica el monto, la fecha, el método y, si quieres, la "
               "foto del comprobante. Cuando los pagos cubren el total, la cuota pasa a \"Pagada\".",
               Admins),
          item("¿Cómo configuro recordatorios automáticos de pago?",
               "En \"Cobranza\" abre la configuración de recordatorios y elige cuántos días antes y después del "
               "vencimiento se avisa a los residentes.",
               Admins)}},
        {QStringLiteral("Cobranza y morosidad"),
         {item("¿Qué es el semáforo de morosidad?",
               "Es la clasificación de cada unidad según su deuda: verde al día, amarillo con cuotas recién "
               "vencidas y rojo con deuda antigua. Te ayuda a priorizar la cobranza.",
               Admins),
          item("¿Cómo solicito un compromiso de pago (pagar mi deuda en partes)?",
               "En \"Cuotas\" toca \"Solicitar compromiso de pago\", propone el número de partes y las fechas. La "
               "administración lo aprueba o rechaza y te avisa con una notificación.",
               Resident),
          item("¿Cómo apruebo o rechazo un compromiso de pago de un residente?",
               "En \"Cobranza\" abre \"Compromisos\", revisa la propuesta y toca \"Aprobar\" o \"Rechazar\". El "
               "residente recibe una notificación con tu decisión.",
               Admins),
          item("¿Cómo genero un aviso de deuda o carta de cobranza?",
               "En \"Cobranza\" abre la unidad morosa y elige \"Generar aviso\" o \"Carta de cobranza\". Se crea "
               "un PDF con el detalle de la deuda que puedes compartir o imprimir.",
               Admins),
          item("¿Qué es un expediente de cobranza?",
               "Es la carpeta de un caso de deuda: reúne las cuotas vencidas, los avisos enviados, los compromisos "
               "y los acuerdos, para seguir el caso de principio a fin.",
               Admins),
          item("¿Cómo funciona la cobranza notarial?",
               "Cuando un caso lo requiere, desde el expediente se genera la carta notarial con los datos de la "
               "deuda. El envío ante la notaría lo realiza la administración; la app registra la fecha y el "
               "resultado.",
               Admins),
          item("¿Cómo derivo un caso a un abogado?",
               "En el expediente de cobranza toca \"Derivar a abogado\" y elige al abogado o estudio. El caso "
               "queda marcado como derivado y conserva todo su historial.",
               Admins),
          item("¿Cómo registro un acuerdo de la Junta de Propietarios sobre un caso de cobranza?",
               "En el expediente toca \"Registrar acuerdo\", escribe la fecha de la sesión y el acuerdo tomado. "
               "Queda en el historial del caso.",
               Admins),
          item("¿Qué es el registro de deudores y quién puede verlo?",
               "Es la lista de unidades con deuda vencida del edificio. Solo la ven los administradores de la "
               "empresa y del edificio; los residentes no tienen acceso a ella.",
               Admins),
          item("¿Kavelo hace trámites ante SUNARP o notarías automáticamente?",
               "No. La app prepara los documentos y guarda el seguimiento, pero los trámites ante SUNARP o una "
               "notaría los realiza la administración o su abogado.",
               AdminsAndSuper)}},
        {QStringLiteral("Reservas y áreas comunes"),
         {item("¿Cómo reservo el salón de usos múltiples, piscina o gimnasio?",
               "En \"Más\" → \"Reservas\" elige el área, el día y el horario libre, y confirma. Si el área requiere "
               "aprobación, tu reserva queda pendiente hasta que la administración la apruebe.",
               Resident),
          item("¿Cómo apruebo o rechazo una reserva?",
               "En \"Reservas\" del menú lateral abre las reservas pendientes y toca \"Aprobar\" o \"Rechazar\". "
               "El residente recibe el resultado como notificación.",
               Admins),
          item("¿Cómo configuro las áreas comunes y sus horarios?",
               "En \"Áreas comunes\" toca \"+\" o abre un área existente para definir su nombre, capacidad, "
               "horario de atención y si sus reservas necesitan aprobación.",
               Admins)}},
        {QStringLiteral("Reclamos"),
         {item("¿Cómo reporto un reclamo (agua, luz, ascensor, ruido, etc.)?",
               "En la pestaña \"Reclamos\" toca \"+\", elige la categoría, describe el problema y agrega una foto "
               "si ayuda. Verás el avance del reclamo hasta que se resuelva.",
               Resident),
          item("¿Cómo gestiono los reclamos de los residentes?",
               "En \"Reclamos\" del menú lateral verás los reclamos por estado. Abre uno para cambiar su estado, "
               "asignarlo a un proveedor y responder al residente.",
               Admins)}},
        {QStringLiteral("Comunicación"),
         {item("¿Cómo publico una noticia o alerta masiva?",
               "En \"Noticias\" toca \"+\" para escribir una noticia y publicarla o guardarla como borrador. En "
               "\"Alertas\" elige el tipo de alerta y envíala: todos los residentes del edificio reciben una "
               "notificación.",
               Admins),
          item("¿Dónde veo las noticias y avisos del edificio?",
               "En \"Más\" → \"Noticias\" están los comunicados publicados, y en \"Notificaciones\" las alertas "
               "que te envió la administración.",
               Resident)}},
        {QStringLiteral("Edificios y residentes"),
         {item("¿Cómo organizo torres, pisos y unidades?",
               "En \"Edificios\" abre un edificio y ve a la pestaña \"Unidades\": desde ahí agregas torres, pisos "
               "y unidades con su área y su tipo.",
               Admins),
          item("¿Cómo agrego un residente a una unidad?",
               "En \"Residentes\" toca \"+\", escribe sus datos y elige la unidad y el tipo (propietario o "
               "inquilino). También puedes cargar muchos a la vez con la importación desde Excel.",
               Admins)}},
        {QStringLiteral("Plataforma"),
         {item("¿Cómo creo una nueva empresa cliente?",
               "En la consola de la plataforma abre \"Empresas\", toca \"+\" y completa el nombre, el "
               "identificador y los datos del administrador de la empresa.",
               Super),
          item("¿Cómo activo o desactivo un módulo para una empresa (ej. Cobranza, Asambleas, Vehículos)?",
               "En la consola abre la empresa y ve a \"Módulos\": cada módulo tiene un interruptor. Los cambios se "
               "aplican la próxima vez que sus usuarios abren la app.",
               Super),
          item("¿Dónde veo el feedback que reportaron las empresas?",
               "En la consola de la plataforma abre \"Feedback\": verás los comentarios y errores reportados, con "
               "la empresa, el usuario y la fecha.",
               Super),
          item("¿Cómo reviso la actividad del sistema?",
               "Abre \"Auditoría\" (o \"Trazas\" en la consola): cada cambio en cuotas, pagos, servicios y lecturas "
               "queda registrado con quién lo hizo, cuándo y los valores anteriores y nuevos.",
               AdminsAndSuper)}},
    };
}

} // namespace

const QList<FaqCategory> &faqCatalog()
{
    static const QList<FaqCategory> catalog = build();
    return catalog;
}

QList<FaqCategory> faqForRole(const QString &role)
{
    QList<FaqCategory> out;
    for (const FaqCategory &category : faqCatalog()) {
        FaqCategory shown{category.title, {}};
        for (const FaqItem &item : category.items) {
            if (item.visibleTo(role))
                shown.items.append(item);
        }
        if (!shown.items.isEmpty())
            out.append(shown);
    }
    return out;
}
